#pragma once
// Puts the duel's views into the scene and binds them to the duel mode: the
// duel screen "versus" (in place of its placeholder), the duel's pieces on
// the game screen, and the result, surrender and abandoned-duel popups.
// What the duel needs from the rest of the game comes in DuelServices.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "duel/DuelIdentity.h"
#include "progression/ResourceData.h"
#include "ui/NavigationRefs.h"

class BattleDuelMode;
class DuelHudView;
class DuelPopups;
class DuelScreenView;
class GameModeFactory;
class GameScreenView;
class ResourcesClaim;

struct DuelServices {
    // The player's name, avatar and level.
    std::function<DuelIdentity()> playerIdentity;
    // The claim step, with its resource registry: the result popup stores a
    // reward list through it and flies it into its counters.
    ResourcesClaim* claim = nullptr;
    // The localized name of a difficulty index.
    std::function<std::string(int)> difficultyName;
};

struct DuelObjects {
    BattleDuelMode* mode = nullptr;
    DuelScreenView* screen = nullptr;
    DuelHudView* hud = nullptr;
    DuelPopups* popups = nullptr;
    DuelServices services;
};

class DuelSceneBuilder {
public:
    // The solved board or the last heart stays a moment before the result.
    static constexpr float RESULT_DELAY = 1.2f;

    static DuelObjects Build(BattleDuelMode& mode, GameModeFactory& modes, GameScreenView& gameScreen,
                             engine::SceneObject& screensParent, const NavigationRefs& nav, DuelServices services);

    // The state line's "duel" field.
    static nlohmann::ordered_json State(const DuelObjects& duel);
};
