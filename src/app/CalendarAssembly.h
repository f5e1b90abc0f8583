#pragma once
// Puts the daily calendar into the scene: the calendar screen behind the
// menu's daily card, the trophy room, and the card's date and today-won
// mark. Adds the `daily` field to the state line. Built after the front end.
#include "app/GameContext.h"

namespace app {

class CalendarAssembly {
public:
    static void Build(GameContext& context);
};

}  // namespace app
