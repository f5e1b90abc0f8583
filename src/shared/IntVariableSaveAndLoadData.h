#pragma once
// A persisted int. Asset file:
//   {"type": "IntVariableSaveAndLoadData", "keyPrefix": "...", "valueDefault": 3, "displayLogger": false}
#include <string>

#include "shared/IIntCondition.h"
#include "shared/IVariable.h"
#include "shared/PersistedVariable.h"

class IntVariableSaveAndLoadData : public PersistedVariable<int>,
                                   public IIntCondition,
                                   public IVariable<int> {
public:
    static constexpr const char* TYPE_NAME = "IntVariableSaveAndLoadData";

    // One answer for both interfaces that read the value.
    int GetValue() const override { return value; }
    using PersistedVariable::Save;
    void Save(int newValue) override;
    void Load() override;
    void UpdateAmount(int amount) { Save(value + amount); }
    int IntValueCondtion() const override { return value; }
    // Not supported (use Save): logs an error and changes nothing.
    void SetValue(int newValue) override;
};
