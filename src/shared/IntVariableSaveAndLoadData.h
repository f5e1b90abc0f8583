#pragma once
// A persisted int. Asset file:
//   {"type": "IntVariableSaveAndLoadData", "keyPrefix": "...", "valueDefault": 3, "displayLogger": false,
//    "minValue": 1, "maxValue": 9, "outOfRange": "clamp"}
// The bounds are optional; a stored value outside them is repaired when it is
// read ("clamp": to the nearest bound, "default": to valueDefault), logged
// and written back. UpdateAmount holds at the int limits instead of wrapping.
#include <string>

#include "shared/IIntCondition.h"
#include "shared/IVariable.h"
#include "shared/PersistedVariable.h"
#include "shared/StoredValueRange.h"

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
    void UpdateAmount(int amount) { Save(StoredValueRange::AddSaturating(value, amount)); }
    const StoredValueRange& Range() const { return range; }
    int IntValueCondtion() const override { return value; }
    // Not supported (use Save): logs an error and changes nothing.
    void SetValue(int newValue) override;

protected:
    void ConfigureExtra(const SharedAssetConfig& reader) override;

private:
    StoredValueRange range;
};
