#pragma once
// A game session for the resource tests: an in-memory preference store that
// outlives restarts, a manual wall clock, the shipped assets, the log, and a
// scene driven by a frame loop. Restart() ends the scene and the shared
// assets as quitting the app does and starts them again on the same store.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Logger.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/ui/TweenManager.h"
#include "progression/ProgressionSharedAssets.h"
#include "shared/SharedAssetFactory.h"
#include "shared/SharedAssetLibrary.h"
#include "ui/UiSharedAssets.h"

namespace progressiontest {

inline engine::WallTime At(int year, int month, int day, int hour = 9, int minute = 0) {
    return engine::FromLocalDate({year, month, day, hour, minute, 0});
}

class SessionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static bool registered = false;
        if (!registered) {
            registered = true;
            ProgressionSharedAssets::Register(SharedAssetFactory::Instance());
            UiSharedAssets::Register(SharedAssetFactory::Instance());
        }
        SharedAssetLibrary::Instance().ReleaseAll();
        engine::Services::SetPreferences(&store);
        engine::Services::SetClock(&clock);
        resources = std::make_unique<engine::Resources>(std::filesystem::path(SUDOKU_SOURCE_DIR) / "assets");
        engine::Services::SetAssets(resources.get());
        sink = engine::Logger::AddSink(
            [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
        StartScene();
    }

    void TearDown() override {
        EndScene();
        engine::Logger::RemoveSink(sink);
        engine::Services::SetPreferences(nullptr);
        engine::Services::SetClock(nullptr);
        engine::Services::SetAssets(nullptr);
    }

    void StartScene() {
        scene = std::make_unique<engine::Scene>();
        loop = std::make_unique<engine::FrameLoop>(*scene, &clock);
    }
    void EndScene() {
        if (!scene) return;
        loop->Quit();
        loop.reset();
        scene.reset();
        engine::TweenManager::Clear();
        SharedAssetLibrary::Instance().ReleaseAll();
    }
    // Quit, let `away` of wall time pass, start again with the same store.
    void Restart(std::chrono::seconds away) {
        EndScene();
        clock.Set(clock.Now() + away);
        StartScene();
    }

    bool Logged(const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    engine::MemoryPreferenceStore store;
    engine::ManualClock clock{At(2025, 3, 7)};
    std::unique_ptr<engine::Resources> resources;
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::FrameLoop> loop;
    std::vector<std::string> lines;
    int sink = 0;
};

}  // namespace progressiontest
