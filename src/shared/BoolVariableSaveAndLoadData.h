#pragma once
// A persisted bool, stored as an int: 1 for true, 0 for false; any stored
// value above 0 reads as true. Asset file:
//   {"type": "BoolVariableSaveAndLoadData", "keyPrefix": "...", "valueDefault": true,
//    "displayLogger": false, "description": "..."}
#include <string>

#include "shared/IBoolCondition.h"
#include "shared/PersistedVariable.h"

class BoolVariableSaveAndLoadData : public PersistedVariable<bool>, public IBoolCondition {
public:
    static constexpr const char* TYPE_NAME = "BoolVariableSaveAndLoadData";

    // What the setting means; shown in the asset file only.
    std::string description;

    // Writes the value once more.
    void OnDestroy() override;
    using PersistedVariable::Save;
    void Save(bool newValue) override;
    void Load() override;
    bool BoolValueCondtion() const override { return value; }

    static int ConvertBoolToIntValue(bool flag) { return flag ? 1 : 0; }
    static bool ConvertIntToBoolValue(int stored) { return stored > 0; }

protected:
    void ConfigureExtra(const SharedAssetConfig& reader) override;
};
