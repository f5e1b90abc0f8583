#pragma once
// An int that condition checks elsewhere read (the spelling is the game's own).
class IIntCondition {
public:
    virtual ~IIntCondition() = default;
    virtual int IntValueCondtion() const = 0;
};
