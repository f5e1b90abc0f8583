#pragma once
// Base of the mistake counters of the play modes.
#include "engine/core/Component.h"

class CountMistake : public engine::Component {
public:
    bool IsOutRange() const { return isOutRange; }
    virtual void WrongNumber() {}
    // Called when a game's content loads.
    virtual void LoadContent() {}

protected:
    bool isOutRange = false;
};
