/*
 * Runs a completed area's animation as two coroutines that start at the filled cell and move
 * apart, one to each end of the list. Play unpacks the area and the cell, finds the starting index
 * and launches Waves, which starts both Wave routines and reports the finish on its own timer.
 */
#include "board/CellsFillCorrectAnimation.h"

#include <algorithm>

#include "board/ICell.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/SceneObject.h"
#include "shared/BoxedValues.h"

void CellsFillCorrectAnimation::Play(std::function<void()> callBack) {
    cells.clear();
    ICell* filled = nullptr;
    // The pointer form of any_cast gives null on a wrong type, so a mismatched value leaves its
    // default in place instead of throwing.
    if (const auto* values = std::any_cast<BoxedValues>(&AnimationVariable());
        values && values->size() >= 2) {
        if (const auto* list = std::any_cast<std::vector<ICell*>>(&(*values)[0])) cells = *list;
        if (const auto* cell = std::any_cast<ICell*>(&(*values)[1])) filled = *cell;
    }
    const auto found = std::find(cells.begin(), cells.end(), filled);
    cellSelectedIndex = found == cells.end() ? 0 : static_cast<int>(found - cells.begin());
    cellSelectedIndex = std::clamp(cellSelectedIndex, 0, static_cast<int>(cells.size()));
    // A pooled object may be switched off; its waves still have to run.
    hostedHere = Object().ActiveInHierarchy();
    Start(Waves(std::move(callBack)));
}

engine::RoutineId CellsFillCorrectAnimation::Start(engine::Routine routine) {
    return hostedHere ? StartRoutine(std::move(routine)) : engine::RoutineRunner::Start(std::move(routine));
}

engine::Routine CellsFillCorrectAnimation::Waves(std::function<void()> callBack) {
    if (delay > 0) co_await engine::WaitSeconds{delay};
    std::vector<ICell*> towardsStart;
    std::vector<ICell*> towardsEnd;
    const int count = static_cast<int>(cells.size());
    // Both lists include the filled cell: index 3 of 9 gives 3, 2, 1, 0 and 3 to 8. An empty area
    // starts at -1 and adds nothing.
    for (int i = std::min(cellSelectedIndex, count - 1); i >= 0; --i)
        towardsStart.push_back(cells[static_cast<std::size_t>(i)]);
    for (int i = cellSelectedIndex; i < count; ++i) towardsEnd.push_back(cells[static_cast<std::size_t>(i)]);
    // Set before either wave starts, because each lowers it at its end and the one reaching 0
    // raises onWavesEnded.
    wavesRunning = 2;
    Start(Wave(std::move(towardsStart)));
    Start(Wave(std::move(towardsEnd)));
    co_await engine::WaitSeconds{delayedCallFinishAnimation};
    if (callBack) callBack();
    onFinishAnimation.Invoke();
}

engine::Routine CellsFillCorrectAnimation::Wave(std::vector<ICell*> list) {
    for (ICell* cell : list) {
        co_await engine::WaitSeconds{delayedNextCell};
        if (cell) cell->CellAnimation(ICell::CellAnimationName::Completed);
    }
    if (--wavesRunning == 0) onWavesEnded.Invoke();
}
