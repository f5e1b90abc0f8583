#pragma once
// The popup at the end of a game: won or lost, the play mode's info line,
// the time played and the best time of this mode and difficulty, with a
// replay and a way home.
#include <any>

#include "engine/core/SceneHook.h"
#include "shared/IVariable.h"
#include "statistics/StatisticsData.h"
#include "ui/UIPopup.h"

namespace engine {
class Label;
}
class SudokuLevelDataSO;

class GameResultPopup : public UIPopup {
public:
    IVariable<StatisticsData>* currentStatisticsData = nullptr;
    IVariable<std::string>* gameModeInfo = nullptr;
    SudokuLevelDataSO* currentLevelData = nullptr;
    engine::Label* modeText = nullptr;
    engine::Label* timeText = nullptr;
    engine::Label* bestTimeText = nullptr;
    // The won and lost titles; the one that fits is shown.
    engine::SceneObject* wonTitle = nullptr;
    engine::SceneObject* lostTitle = nullptr;
    // Bound by the scene to the play modes (replay, back to the menu).
    engine::SceneHook<> onReplayClicked;
    engine::SceneHook<> onHomeClicked;

    // param: a bool, true for a won game (a game without it counts as won).
    void ShowExtended(const std::any& param) override;
    bool ShowsWin() const { return won; }

private:
    bool won = true;
};
