#pragma once
// One note digit in its slot of a cell's 3 x 3 note grid.
#include "engine/core/Component.h"

namespace engine {
class Label;
}

class CellOutputNote : public engine::Component {
public:
    engine::Label* noteText = nullptr;

    int Number() const { return number; }
    void SetNumber(int value);

private:
    int number = 0;
};
