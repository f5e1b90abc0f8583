/*
 * Finds a level's text key by scanning for an exact match, so the first of several entries for one
 * level wins.
 */
#include "progression/UnlockedDataContainer.h"

#include "shared/SharedAssetConfig.h"

std::string UnlockedDataContainer::Search(int level) {
    for (const auto& entry : unlocked)
        if (entry.levelUnlocked == level) return entry.unlockedInfo;
    return "";
}

void UnlockedDataContainer::Configure(const nlohmann::ordered_json& config) {
    SharedAssetConfig reader(*this, config);
    // Cleared before the array is looked up, so a config without one leaves the container empty.
    unlocked.clear();
    const auto* list = reader.Array("unlocked");
    if (!list) return;
    for (const auto& item : *list) {
        UnlockedData entry;
        SharedAssetConfig row(*this, item);
        row.Read("unlockedInfo", entry.unlockedInfo);
        row.Read("levelUnlocked", entry.levelUnlocked);
        unlocked.push_back(std::move(entry));
    }
}
