#pragma once
// A persisted float. Asset file:
//   {"type": "FloatVariableSaveAndLoadData", "keyPrefix": "...", "valueDefault": 0.0, "displayLogger": false}
#include <string>

#include "shared/PersistedVariable.h"

class FloatVariableSaveAndLoadData : public PersistedVariable<float> {
public:
    static constexpr const char* TYPE_NAME = "FloatVariableSaveAndLoadData";

    // Writes the value once more.
    void OnDestroy() override { Save(value); }
    using PersistedVariable::Save;
    void Save(float newValue) override;
    void Load() override;
    void UpdateAmount(float amount) { Save(value + amount); }
};
