#pragma once
// A resources folder of its own for each test: the game's shared-asset
// declarations and word table copied into a temporary folder, plus whatever
// level files the test writes. The preference store is a fresh in-memory one,
// and every shared asset is released at the end, so tests never meet each
// other's data.
#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/Services.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "play/PlaySharedAssets.h"
#include "shared/SharedAssetFactory.h"
#include "shared/SharedAssetLibrary.h"
#include "ui/UiSharedAssets.h"

namespace playtest {

class PlayAssets {
public:
    PlayAssets() : root(NewRoot()), resources(root) {
        const std::filesystem::path source = std::filesystem::path(SUDOKU_SOURCE_DIR) / "assets";
        for (const char* folder : {"SharedAsset", "Localization"}) {
            if (std::filesystem::exists(source / folder))
                std::filesystem::copy(source / folder, root / folder,
                                      std::filesystem::copy_options::recursive);
        }
        engine::Services::SetAssets(&resources);
        engine::Services::SetPreferences(&store);
        PlaySharedAssets::Register(SharedAssetFactory::Instance());
        UiSharedAssets::Register(SharedAssetFactory::Instance());
    }
    ~PlayAssets() {
        SharedAssetLibrary::Instance().ReleaseAll();
        engine::Services::SetAssets(nullptr);
        engine::Services::SetPreferences(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    PlayAssets(const PlayAssets&) = delete;
    PlayAssets& operator=(const PlayAssets&) = delete;

    void WriteFile(const std::string& path, const std::string& text) const {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path, std::ios::binary) << text;
    }
    void RemoveFile(const std::string& path) const { std::filesystem::remove(root / path); }

    const std::filesystem::path root;
    engine::Resources resources;
    engine::MemoryPreferenceStore store;

private:
    static std::filesystem::path NewRoot() {
        static std::atomic<int> counter{0};
        auto path = std::filesystem::temp_directory_path() /
                    ("sudoku_play_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        return path;
    }
};

}  // namespace playtest
