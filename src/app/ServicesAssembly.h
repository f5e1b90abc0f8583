#pragma once
// Puts the device services into the scene and binds them to play: a click on
// every button, a sound for each placed, wrong and completing number and for
// the win, a vibration for a wrong number, the rate-us popup every ten games
// with the review flow behind it. Adds the `sounds` and `vibrations` fields
// to the state line. Built after the board.
#include "app/GameContext.h"

namespace app {

class ServicesAssembly {
public:
    static constexpr const char* SOUNDS = "sounds";          // sound names played since the last `state`
    static constexpr const char* VIBRATIONS = "vibrations";  // vibrations asked since the last `state`

    static void Build(GameContext& context);
};

}  // namespace app
