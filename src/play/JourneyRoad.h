#pragma once
// The shape of the journey and what is stored about it: packs of levels
// numbered from the bottom of the map, every pack's last level a bonus level,
// one persisted int for the current level's 0-based index and one flag per
// node for a bonus reward that has been handed out. The play mode and the
// map both read the road through this one value, so their numbering cannot
// drift apart.
//
//   JourneyRoad road;                       // 20 packs of 3: levels 1..61
//   road.IsBonusLevel(6);                   // true
//   road.ClampCurrentIndex(stored);         // 0..61, logged when it had to move
//   JourneyRoad::IsBonusObtained(5);        // the flag of level 6
#include <string>

class JourneyRoad {
public:
    static constexpr const char* KEY_JOURNEY_LEVEL_BONUS_OBTAIN_REWARDS = "Joureny_Level_Bonus_Obtain_Reward";

    int packPool = 20;
    int nodesOnPack = 3;

    // Every node of the map: the packs' nodes and the one above the top pack.
    int TotalNodes() const { return packPool * nodesOnPack + 1; }
    // Levels 3, 6, 9, ...: the last level of each pack.
    bool IsBonusLevel(int levelNumber) const;
    // A stored index below 0 or beyond the end of the road (TotalNodes: every
    // level done) comes from a damaged store; it is read as the nearest end,
    // with a log line (when `log`), and the store keeps its value until the
    // next win.
    int ClampCurrentIndex(int storedIndex, bool log = true) const;
    // The index after level `levelNumber` (1-based) was won: a replay of a
    // done level never moves the road on.
    int IndexAfterWin(int currentIndex, int levelNumber) const;

    static std::string BonusFlagKey(int nodeIndex);
    static bool IsBonusObtained(int nodeIndex);
    static void MarkBonusObtained(int nodeIndex);
    // Clears the flags of node indices 0 to packPool * nodesOnPack.
    void ResetBonusFlags() const;
};
