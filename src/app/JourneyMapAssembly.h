#pragma once
// Puts the journey map into the scene as the "journey" screen the menu's
// journey card opens, below the popups, with its nodes bound to the journey
// mode's play request. Built after the play modes and the popups. Adds the
// `journey` field to the state line.
#include <nlohmann/json.hpp>

#include "app/GameContext.h"

class JourneyPackContainer;

namespace app {

class JourneyMapAssembly {
public:
    static constexpr const char* JOURNEY_FIELD = "journey";

    static void Build(GameContext& context);
    static nlohmann::ordered_json State(const JourneyPackContainer& road);
};

}  // namespace app
