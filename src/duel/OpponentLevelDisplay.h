#pragma once
// The bot's level: the player's level plus a drawn offset (which may be
// negative), never below 1. Before the draw the labels show a neutral text
// and the medal stays hidden.
#include <functional>
#include <string>
#include <vector>

#include "util/RandomIntValue.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

class OpponentLevelDisplay {
public:
    std::string levelDefault = "Lv.?";
    engine::SceneObject* medalTitleObj = nullptr;
    std::vector<engine::Label*> opponentLevelTexts;
    // The player's level now; 1 when nobody tells.
    std::function<int()> myUserLeveIndex;
    RandomIntValue rndLevelIndex;
    int opponentLevelIndex = 0;

    int GetValue() const { return opponentLevelIndex; }
    void SetValue(int) {}

    void ReturnDefault();
    // Draws the level and shows it with its medal.
    void OnDisplayLevel();
    int DrawLevel(int playerLevel);

    static std::string LevelText(int level);
};
