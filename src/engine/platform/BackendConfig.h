#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/CanvasMapping.h"

namespace engine {

class Resources;

struct BackendConfig {
    int width = 540;  // window or offscreen surface, in pixels
    int height = 960;
    std::string title = "Sudoku";
    // Phones report notches and gesture bars; on the desktop they can be
    // simulated to see that nothing important sits under them.
    Insets safeAreaPixels;
    Resources* assets = nullptr;  // nullptr: Services::Assets()
    // A browser calls each frame from its own animation timer: the backend
    // then never sleeps between frames.
    bool framesPacedByHost = false;
};

}  // namespace engine
