/*
 * Builds a complete small engine world before each test and takes it down afterwards, so that
 * tests can drive screens by object path. SetUp first points the global services at objects this
 * fixture owns, then creates the scene, its UI root and a frame loop over that scene. Nothing
 * moves by itself: a test advances the game through Frames or Seconds, then looks at objects,
 * stored values or captured log lines. The service and library state is process-wide, which is why
 * both SetUp and TearDown reset it. A derived fixture that overrides SetUp has to call this one
 * first.
 */
#pragma once
// A headless scene with the canvas, the repository's assets, a fresh
// in-memory preference store and the log lines of the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Logger.h"
#include "engine/core/Resources.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/ui/TweenManager.h"
#include "engine/ui/UiRoot.h"
#include "shared/IGameEvent.h"
#include "shared/ISaveAndLoadData.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "shared/SharedAssetFactory.h"
#include "shared/SharedAssetLibrary.h"
#include "ui/UiSharedAssets.h"

class FrontendFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Shared assets outlive a single scene, so whatever an earlier test left in the library is
        // dropped before the new services are installed.
        SharedAssetLibrary::Instance().ReleaseAll();
        engine::Services::SetPreferences(&store);
        resources = std::make_unique<engine::Resources>(std::filesystem::path(SUDOKU_SOURCE_DIR) / "assets");
        engine::Services::SetAssets(resources.get());
        UiSharedAssets::Register(SharedAssetFactory::Instance());
        // The sink captures this and appends to lines, so it has to be removed before the fixture
        // is destroyed. Log lines written earlier in SetUp are not captured.
        sink = engine::Logger::AddSink(
            [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
        scene = std::make_unique<engine::Scene>();
        canvas = &scene->Root().AddComponent<engine::UiRoot>();
        loop = std::make_unique<engine::FrameLoop>(*scene);
    }

    void TearDown() override {
        // The loop holds a reference to the scene and goes first. Routines and tweens are stopped
        // next, and the services are cleared last, while the store and resources they point to are
        // still alive as members.
        loop.reset();
        scene.reset();
        engine::RoutineRunner::StopAll();
        engine::TweenManager::KillAll();
        SharedAssetLibrary::Instance().ReleaseAll();
        engine::Logger::RemoveSink(sink);
        engine::Services::SetPreferences(nullptr);
        engine::Services::SetAssets(nullptr);
    }

    void Frames(int count) { loop->RunFrames(count); }
    void Seconds(float seconds) { loop->RunSeconds(seconds); }

    engine::SceneObject& Find(const std::string& path) {
        engine::SceneObject* object = scene->Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    // A missing path records a failure and returns false, without ending the test. Code that
    // expects a target to be absent at times has to look it up through the scene instead.
    bool Tap(const std::string& path) {
        engine::SceneObject* object = scene->Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object && canvas->TapObject(*object);
    }

    static ISaveAndLoadData<int>& Language() {
        return *SearchDataFromResourcesFolder::Get<ISaveAndLoadData<int>>(
            ResourcesPathGame::CURRENT_LANGUAGE_SAVE_AND_LOAD_DATA);
    }
    static ISaveAndLoadData<int>& Theme() {
        return *SearchDataFromResourcesFolder::Get<ISaveAndLoadData<int>>(
            ResourcesPathGame::CURRENT_THEME_SAVE_AND_LOAD_DATA);
    }
    // Saving an index and raising its channel are separate steps. A test that changes the language
    // by hand does both: Save sets the value that readers look up, Raise tells the listeners.
    static IGameEvent<int>& LanguageChannel() {
        return *SearchDataFromResourcesFolder::Get<IGameEvent<int>>(
            ResourcesPathGame::EVT_LANGUAGE_INDEX_CHANGE);
    }
    static IGameEvent<int>& ThemeChannel() {
        return *SearchDataFromResourcesFolder::Get<IGameEvent<int>>(
            ResourcesPathGame::EVT_THEME_INDEX_CHANGE);
    }

    // Counts matching lines, not matches: a line that contains the part twice adds one. Tests
    // clear lines when only later output should count.
    std::size_t CountLogged(const std::string& part) const {
        std::size_t n = 0;
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) ++n;
        return n;
    }

    engine::MemoryPreferenceStore store;
    std::unique_ptr<engine::Resources> resources;
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::FrameLoop> loop;
    engine::UiRoot* canvas = nullptr;
    std::vector<std::string> lines;
    int sink = 0;
};
