#pragma once
// A bool that condition checks elsewhere read (the spelling is the game's own).
class IBoolCondition {
public:
    virtual ~IBoolCondition() = default;
    virtual bool BoolValueCondtion() const = 0;
};
