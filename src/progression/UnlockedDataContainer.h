#pragma once
// What the player level unlocks, one entry per level: Search(level) gives the
// word-table key of the text shown in the level-up popup, "" when that level
// unlocks nothing. Asset file:
// {"type": "UnlockedDataContainer", "unlocked": [{"unlockedInfo": "unlock_avatars", "levelUnlocked": 3}]}
#include <string>
#include <vector>

#include "shared/ExtendedSharedAsset.h"
#include "util/ISearch.h"

struct UnlockedData {
    std::string unlockedInfo;
    int levelUnlocked = 0;
};

class UnlockedDataContainer : public ExtendedSharedAsset, public ISearch<int, std::string> {
public:
    static constexpr const char* TYPE_NAME = "UnlockedDataContainer";

    std::vector<UnlockedData> unlocked;

    std::string Search(int level) override;
    void Configure(const nlohmann::ordered_json& config) override;
};
