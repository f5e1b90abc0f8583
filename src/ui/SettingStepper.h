#pragma once
// A minus / value / plus stepper bound to a persisted int setting (the
// mistakes limit). A stored value outside the range shows clamped and is
// stored clamped on the next step.
#include "engine/core/Component.h"
#include "shared/ISaveAndLoadData.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class SettingStepper : public engine::Component {
public:
    ISaveAndLoadData<int>* setting = nullptr;
    int minValue = 1;
    int maxValue = 9;
    engine::Label* valueLabel = nullptr;
    engine::Button* minusButton = nullptr;
    engine::Button* plusButton = nullptr;

    void Step(int delta);
    void OnMinus() { Step(-1); }
    void OnPlus() { Step(+1); }
    int ShownValue() const;
    void LateUpdate(float deltaTime) override;
};
