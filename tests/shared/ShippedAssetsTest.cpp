// Every shared asset the game ships loads, and every path of ResourcesPathGame
// resolves to a data file of the right family.
#include <filesystem>
#include <iostream>
#include <set>

#include <nlohmann/json.hpp>

#include "SharedTestSupport.h"
#include "shared/BoolVariableSaveAndLoadData.h"
#include "shared/ISaveAndLoadData.h"
#include "shared/IntVariableSaveAndLoadData.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "shared/SharedAssetFactory.h"

namespace {

// Data files of types that other subsystems register (the level record
// holder, the word table, the difficulty container...) are loaded by those
// subsystems' tests; here they are listed and skipped, since their
// registration functions are not linked into this executable.
const std::set<std::string> FOREIGN_PATHS = {ResourcesPathGame::CURRENT_LEVEL_DATA,
                                             ResourcesPathGame::LOCALIZED_WORDS};

// The same folder that SharedFixture installs, so files found by walking the disk and files found
// by resource path are the same set.
std::filesystem::path AssetsRoot() {
    return std::filesystem::path(SUDOKU_SOURCE_DIR) / "assets";
}

// These tests stay on the repository's assets folder and do not switch to a scratch one, since the
// shipped data itself is under test.
class ShippedAssets : public SharedFixture {};

TEST_F(ShippedAssets, EveryDataFileUnderSharedAssetLoads) {
    int loaded = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetsRoot() / "SharedAsset")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // Turns a file path into a resource path: relative to the assets folder, without the
        // extension and with forward slashes on every platform. SharedAsset/variables/x.json
        // becomes SharedAsset/variables/x.
        auto relative =
            std::filesystem::relative(entry.path(), AssetsRoot()).replace_extension().generic_string();
        std::ifstream in(entry.path());
        // The last argument turns off exceptions. A file that does not parse gives a discarded
        // value, which is not an object, so the next assertion fails and names the file.
        auto config = nlohmann::ordered_json::parse(in, nullptr, false);
        ASSERT_TRUE(config.is_object()) << relative;
        ASSERT_TRUE(config.contains("type") && config["type"].is_string()) << relative;
        auto type = config["type"].get<std::string>();
        if (!SharedAssetFactory::Instance().IsRegistered(type)) {
            std::cout << "[ skipped  ] " << relative << " (type " << type << " is registered elsewhere)\n";
            continue;
        }
        // Remembers where the log stands, so the loop below looks only at lines written while this
        // asset loads. A single warning among them fails the test.
        auto before = lines.size();
        auto* asset = SearchDataFromResourcesFolder::Get<ExtendedSharedAsset>(relative);
        ASSERT_NE(asset, nullptr) << relative;
        EXPECT_EQ(asset->TypeName(), type);
        for (auto i = before; i < lines.size(); ++i)
            EXPECT_NE(lines[i].level, engine::LogLevel::Warning) << relative << ": " << lines[i].text;
        ++loaded;
    }
    // Keeps the test from passing when the walk finds too few files or skips nearly all of them as
    // unregistered.
    EXPECT_GE(loaded, 18);
}

TEST_F(ShippedAssets, EveryResourcesPathGamePathResolves) {
    std::set<std::string> seen;
    for (auto path : ResourcesPathGame::All()) {
        // insert reports false in its second member when the path is already in the set, which
        // exposes two constants with the same path.
        EXPECT_TRUE(seen.insert(std::string(path)).second) << "twice: " << path;
        // A foreign path may be absent. If its file is present, it goes through the same checks as
        // the others.
        if (FOREIGN_PATHS.count(std::string(path)) && !resources->Exists(path)) continue;
        EXPECT_TRUE(resources->Exists(path)) << path;
        std::ifstream in(AssetsRoot() / (std::string(path) + ".json"));
        auto config = nlohmann::ordered_json::parse(in, nullptr, false);
        auto type = config.value("type", std::string());
        if (!SharedAssetFactory::Instance().IsRegistered(type)) {
            // An unregistered type is accepted only for the listed foreign paths. Anywhere else it
            // points to a misspelt type or a missing registration.
            EXPECT_TRUE(FOREIGN_PATHS.count(std::string(path))) << path << " has the unknown type " << type;
            continue;
        }
        EXPECT_NE(SearchDataFromResourcesFolder::Get<ExtendedSharedAsset>(path), nullptr) << path;
        // Channels are named evt_, holders var_ (the naming convention).
        auto name = std::string(path).substr(std::string(path).find_last_of('/') + 1);
        // rfind with position 0 can match only at the start, so this is a prefix test.
        // GameEventIntDataTypeSO counts as a channel and its file name must begin with evt_.
        bool channel = type.rfind("GameEvent", 0) == 0;
        EXPECT_EQ(name.rfind(channel ? "evt_" : "var_", 0), 0u) << path;
    }
}

TEST_F(ShippedAssets, SettingsHaveOneStableKeyEachAndUsableDefaults) {
    std::set<std::string> keys;
    for (auto path : ResourcesPathGame::SaveAndLoadPaths()) {
        auto* asset = SearchDataFromResourcesFolder::Get<ExtendedSharedAsset>(path);
        ASSERT_NE(asset, nullptr) << path;
        // Stays empty if the asset is neither a bool nor an int setting, so a path to another type
        // fails the check below.
        std::string key;
        if (auto* b = dynamic_cast<BoolVariableSaveAndLoadData*>(asset)) key = b->GetKeyPrefix();
        if (auto* i = dynamic_cast<IntVariableSaveAndLoadData*>(asset)) key = i->GetKeyPrefix();
        EXPECT_FALSE(key.empty()) << path;
        // Two settings with one key would overwrite each other's stored value.
        EXPECT_TRUE(keys.insert(key).second) << "key used twice: " << key;
    }
    // Expects a path that holds a bool setting: the lookup gives null for another type, and the
    // result is used at once.
    auto boolAt = [](const char* path) {
        return SearchDataFromResourcesFolder::Get<BoolVariableSaveAndLoadData>(path)->GetValue();
    };
    auto intAt = [](const char* path) {
        return SearchDataFromResourcesFolder::Get<IntVariableSaveAndLoadData>(path)->GetValue();
    };
    // First start: nothing stored.
    EXPECT_TRUE(boolAt(ResourcesPathGame::ENABLED_AUTO_REMOVE_NOTES_SAVE_AND_LOAD_DATA));
    EXPECT_FALSE(boolAt(ResourcesPathGame::ENABLED_FIRST_NUMBER_SAVE_AND_LOAD_DATA));
    EXPECT_TRUE(boolAt(ResourcesPathGame::ENABLED_HIGHLIGHT_SAME_NUMBER_SAVE_AND_LOAD_DATA));
    EXPECT_FALSE(boolAt(ResourcesPathGame::ENABLED_PREVENT_MISTAKES_NOTE_SAVE_AND_LOAD_DATA));
    EXPECT_TRUE(boolAt(ResourcesPathGame::ENABLED_REGION_HIGHLIGHT_SAVE_AND_LOAD_DATA));
    EXPECT_TRUE(boolAt(ResourcesPathGame::ENABLED_VIBRATION_SAVE_AND_LOAD_DATA));
    // The store starts empty for each test, so these values are the defaults from the data files.
    // Changing a shipped default means changing its line here.
    EXPECT_EQ(intAt(ResourcesPathGame::MISTAKES_LIMIT_NUMBER_SAVE_AND_LOAD_DATA), 3);
    EXPECT_EQ(intAt(ResourcesPathGame::CURRENT_LANGUAGE_SAVE_AND_LOAD_DATA), 0);
    EXPECT_EQ(intAt(ResourcesPathGame::CURRENT_THEME_SAVE_AND_LOAD_DATA), 0);
    EXPECT_EQ(store.Size(), 0u);  // looking up wrote nothing
}

}  // namespace
