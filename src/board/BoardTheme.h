#pragma once
// Gives a graphic of the board screen a themed colour that follows every
// theme change (through the front end's theme holders).
namespace engine {
class Graphic;
}

class BoardTheme {
public:
    static void Tint(engine::Graphic& graphic, const char* colorPath);
};
