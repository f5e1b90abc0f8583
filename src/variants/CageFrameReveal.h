#pragma once
// The short animation that greets a killer game: the dashes of every cage frame
// grow in from their centres, in a wave that runs from the top left corner along
// the anti-diagonals, so the player sees the cages being laid over the board.
#include "variants/CellOutputKillerMode.h"
#include "variants/CellViewTable.h"

class CageFrameReveal {
public:
    static constexpr float DASH_SECONDS = 0.3f;
    static constexpr float WAVE_STEP_SECONDS = 0.03f;  // per anti-diagonal: 0.8 s in all

    // Starts the wave over the frames shown in the table; a wave still running
    // starts again from the beginning.
    static void Play(CellViewTable<CellOutputKillerMode>& views);
};
