#pragma once
// Where the dashes of a killer cage's frame fall inside one cell. The frame runs a little
// inside the cell borders, so that the grid lines stay visible and two cages side by side
// read as two frames. A side with a border carries a line that reaches the cell's edge
// wherever the cage goes on, so the frames of neighbouring cells join; an inner corner
// (both sides of the corner in the cage, the cell across it not) gets a short bend.
//
//   +----------------+      inset: 1/16 of the cell, half a dash period of 1/8 of the
//   |  ............  |      cell, so the dashes of neighbouring cells stand in one even
//   |  :          :  |      rhythm and every corner falls on the middle of a dash.
//   |  :          :  |
//   |  ............  |
//   +----------------+
#include <vector>

#include "engine/core/Math.h"
#include "variants/BorderLineDirection.h"

class CageFrameLines {
public:
    struct Sides {
        bool left = false, right = false, top = false, bottom = false;
    };
    // Inner corners: both neighbours beside the corner in the cage, the diagonal one not.
    struct Corners {
        bool topLeft = false, topRight = false, bottomLeft = false, bottomRight = false;
    };

    static Sides SidesOf(const std::vector<BorderLineDirection>& directions);

    // The dashes as rectangles in the cell's own coordinates (0..size), `thickness` wide.
    // Dashes that would cross `keepClear` (the sum label of the cell that carries it) are
    // left out; an empty rectangle keeps nothing clear.
    static std::vector<engine::Rect> Dashes(float size, float thickness, Sides sides, Corners corners,
                                            engine::Rect keepClear = {});

    static float Inset(float size) { return size / 16.0f; }

private:
    static void AddDashes(std::vector<engine::Rect>& out, float size, float thickness, bool horizontal,
                          float across, float from, float to);
};
