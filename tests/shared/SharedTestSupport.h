#pragma once
// What every test of the shared layer sets up: a fresh in-memory preference
// store, the repository's assets folder (or a scratch one), the log lines
// written during the test, and no shared asset left over from the last test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Logger.h"
#include "engine/core/Resources.h"
#include "engine/core/Services.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "shared/SharedAssetLibrary.h"

class SharedFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SharedAssetLibrary::Instance().ReleaseAll();
        engine::Services::SetPreferences(&store);
        UseAssets(std::filesystem::path(SUDOKU_SOURCE_DIR) / "assets");
        sink = engine::Logger::AddSink([this](engine::LogLevel level, std::string_view line) {
            lines.push_back({level, std::string(line)});
        });
    }

    void TearDown() override {
        // Destroy hooks may still write: release while the store is installed.
        SharedAssetLibrary::Instance().ReleaseAll();
        engine::Logger::RemoveSink(sink);
        engine::Services::SetPreferences(nullptr);
        engine::Services::SetAssets(nullptr);
        if (!scratch.empty()) std::filesystem::remove_all(scratch);
    }

    void UseAssets(const std::filesystem::path& root) {
        resources = std::make_unique<engine::Resources>(root);
        engine::Services::SetAssets(resources.get());
    }

    // A scratch assets folder for files the shipped game does not have.
    void UseScratchAssets() {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        scratch = std::filesystem::temp_directory_path() /
                  (std::string("sudoku_shared_") + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(scratch);
        std::filesystem::create_directories(scratch);
        UseAssets(scratch);
    }
    void WriteAsset(const std::string& resourcePath, const std::string& text) {
        auto file = scratch / (resourcePath + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    int CountLines(engine::LogLevel level, const std::string& text) const {
        int count = 0;
        for (const auto& line : lines)
            if (line.level == level && line.text == text) ++count;
        return count;
    }
    bool Logged(const std::string& part) const {
        for (const auto& line : lines)
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }

    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    engine::MemoryPreferenceStore store;
    std::unique_ptr<engine::Resources> resources;
    std::vector<Line> lines;
    std::filesystem::path scratch;
    int sink = 0;
};
