/*
 * Builds the list of difficulties from configuration and connects the entries to their event and
 * name assets on demand. Configure stores just the paths beside the entries; the first GetItems or
 * Search afterwards looks them up, and a flag keeps that to once per configuration. The scroll
 * items are pointers into the entry vector, so they are dropped whenever Configure rebuilds the
 * entries.
 */
#include "puzzle/ClassicModeDifficultDataContainerSO.h"

#include "shared/GameEventObjectDataTypeSO.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "shared/SharedAssetConfig.h"
#include "ui/LocalizedStrings.h"
#include "ui/StringLocalizedVariable.h"

namespace {

// Names of difficulties are the game's localized strings by key; any other
// path names a string holder of its own.
IVariable<std::string>* FindNameHolder(const std::string& path) {
    const std::string_view prefix = LocalizedStrings::PATH_PREFIX;
    // The key is what follows the prefix: "Localization/strings/difficulty_easy" asks for
    // "difficulty_easy".
    if (path.starts_with(prefix)) return &LocalizedStrings::Get(std::string_view(path).substr(prefix.size()));
    return SearchDataFromResourcesFolder::Get<IVariable<std::string>>(path);
}

}  // namespace

const std::vector<std::any>& ClassicModeDifficultDataContainerSO::GetItems() {
    ResolveReferences();
    // Filled once and reused. The stored addresses hold only while the entry vector is not
    // resized.
    if (scrollItems.empty()) {
        for (auto& entry : classicModeDiffcultDatas) scrollItems.emplace_back(&entry);
    }
    return scrollItems;
}

ClassicModeDiffcultData* ClassicModeDifficultDataContainerSO::Search(int difficultIndex) {
    ResolveReferences();
    if (difficultIndex < 0 || difficultIndex >= static_cast<int>(classicModeDiffcultDatas.size()))
        return nullptr;
    return &classicModeDiffcultDatas[difficultIndex];
}

void ClassicModeDifficultDataContainerSO::Configure(const nlohmann::ordered_json& config) {
    SharedAssetConfig reader(*this, config);
    const auto* entries = reader.Array("classicModeDiffcultDatas");
    // Without the array the present entries, and the pointers to them, stay as they are.
    if (!entries) return;
    classicModeDiffcultDatas.clear();
    entryPaths.clear();
    scrollItems.clear();
    for (const auto& item : *entries) {
        SharedAssetConfig entryReader(*this, item);
        ClassicModeDiffcultData entry;
        // The list position is the default for an asset that gives no index. Search goes by
        // position, not by this field.
        entry.diffcultIndex = static_cast<int>(classicModeDiffcultDatas.size());
        entryReader.Read("diffcultIndex", entry.diffcultIndex);
        EntryPaths paths;
        entryReader.Read("evtPlaySudokuGame", paths.evtPlaySudokuGame);
        entryReader.Read("modeDiffcultLocalized", paths.modeDiffcultLocalized);
        classicModeDiffcultDatas.push_back(entry);
        entryPaths.push_back(std::move(paths));
    }
    referencesResolved = false;
}

void ClassicModeDifficultDataContainerSO::ResolveReferences() {
    if (referencesResolved) return;
    // Set before the lookups, so a reference that is not found is not looked up again until the
    // next Configure.
    referencesResolved = true;
    for (std::size_t i = 0; i < entryPaths.size() && i < classicModeDiffcultDatas.size(); ++i) {
        auto& entry = classicModeDiffcultDatas[i];
        const auto& paths = entryPaths[i];
        if (!paths.evtPlaySudokuGame.empty())
            entry.evtPlaySudokuGame =
                SearchDataFromResourcesFolder::Get<GameEventObjectDataTypeSO>(paths.evtPlaySudokuGame);
        if (!paths.modeDiffcultLocalized.empty())
            entry.modeDiffcultLocalized = FindNameHolder(paths.modeDiffcultLocalized);
    }
}
