#pragma once
// Gives a graphic of the board screen a themed colour that follows every
// theme change (through the front end's theme holders).
#include "engine/core/Math.h"
#include "shared/IVariable.h"

namespace engine {
class Graphic;
}

class BoardTheme {
public:
    static void Tint(engine::Graphic& graphic, const char* colorPath);
    // The themed colour holder at the path, following the theme channel.
    static IVariable<engine::Color>* Holder(const char* colorPath);
};
