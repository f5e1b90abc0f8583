#pragma once
// The popups at the end or in the middle of a game (the result, game over
// and pause) each have a button that leads to the mode's home screen: the
// main menu, the daily calendar or the journey map. Its label says which,
// switched whenever a game starts. Built after the popups and the play
// modes; adds the `homeButton` field (the label's text) to the state line.
#include <string>
#include <string_view>

#include "app/GameContext.h"

namespace app {

class HomeButtonLabels {
public:
    static constexpr const char* MENU_KEY = "result_home";
    static constexpr const char* CALENDAR_KEY = "result_home_calendar";
    static constexpr const char* MAP_KEY = "result_home_map";
    static constexpr const char* STATE_FIELD = "homeButton";

    static void Build(GameContext& context);
    // The word-table key of a button leading to `screenId`.
    static const char* KeyFor(std::string_view screenId);
};

}  // namespace app
