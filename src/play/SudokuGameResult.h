#pragma once
// Turns the board's completion flag into a win.
#include <any>

#include "engine/core/Component.h"
#include "util/SceneEventData.h"

class SudokuGameResult : public engine::Component {
public:
    SceneEventData onWinGame;
    SceneEventData onLoseGame;

    // Bound to the board's correct-number hook: BoxedValues [cell, bool completed].
    void OnCheckLevelCompleted(const std::any& param);
    void OnLoseGame() { onLoseGame.Invoke(); }
    void WinGameTest() { onWinGame.Invoke(); }
};
