#pragma once
// The wave of a completed area: from the filled cell, cell by cell towards
// both ends of the area, every cell plays its Completed animation.
#include <functional>
#include <vector>

#include "engine/ui/TweenAnimation.h"

class ICell;

class CellsFillCorrectAnimation : public engine::TweenAnimation {
public:
    float delayedNextCell = 0.02f;
    float delayedCallFinishAnimation = 0.02f;
    std::vector<ICell*> cells;
    int cellSelectedIndex = 0;
    // Raised when both waves have reached their ends (after onFinishAnimation);
    // the pooled object can go back to its pool then.
    engine::SceneHook<> onWavesEnded;

    // AnimationVariable: BoxedValues{std::vector<ICell*> area, ICell* filled}.
    void Play(std::function<void()> callBack) override;

private:
    engine::Routine Waves(std::function<void()> callBack);
    engine::Routine Wave(std::vector<ICell*> list);
    engine::RoutineId Start(engine::Routine routine);
    bool hostedHere = true;
    int wavesRunning = 0;
};
