/*
 * Keeps one float in memory for the components sharing the asset; setting it neither logs, saves
 * nor notifies anyone.
 */
#pragma once
// An in-memory float. Asset file: {"type": "FloatVariableSO", "value": 0.0}
#include "shared/ExtendedSharedAsset.h"
#include "shared/IVariable.h"

class FloatVariableSO : public ExtendedSharedAsset, public IVariable<float> {
public:
    static constexpr const char* TYPE_NAME = "FloatVariableSO";

    // Stays 0 unless the asset file sets it.
    float value = 0.0f;

    float GetValue() const override { return value; }
    void SetValue(float newValue) override { value = newValue; }

    void Configure(const nlohmann::ordered_json& config) override;
};
