#pragma once
// Labels that stand side by side as equals (the titles of the menu's mode
// cards) share one size: the largest at which every one of them fits its box.
// Without it each shrinks on its own and "Daily Challenge" stands smaller
// than "Duel". Made again after a language change, once the words switched.
#include <vector>

#include "engine/core/Component.h"
#include "shared/IGameEvent.h"

namespace engine {
class Label;
}

class UniformTextSize : public engine::Component {
public:
    // The size each label asks for; they all shrink from it together.
    float baseSize = 48.0f;
    std::vector<engine::Label*> labels;
    IGameEvent<int>* evtLanguageIndexChange = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Sets every label to the smallest of their fitted sizes at baseSize.
    void Apply();

private:
    void OnLanguageIndexChange(int);
    engine::Routine ApplyAfterWordsSwitched();

    engine::RoutineId pending = 0;
    bool subscribed = false;
};
