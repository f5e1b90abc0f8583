#pragma once
// A persisted float. Asset file:
//   {"type": "FloatVariableSaveAndLoadData", "keyPrefix": "...", "valueDefault": 0.0, "displayLogger": false}
#include <string>

#include "shared/ExtendedSharedAsset.h"
#include "shared/ISaveAndLoadData.h"

class FloatVariableSaveAndLoadData : public ExtendedSharedAsset, public ISaveAndLoadData<float> {
public:
    static constexpr const char* TYPE_NAME = "FloatVariableSaveAndLoadData";

    bool displayLogger = false;
    bool sendGameDataToCloud = true;
    std::string keyPrefix;
    float value = 0.0f;
    float valueDefault = 0.0f;

    void AwakeScreen() override;
    // Writes the value once more.
    void OnDestroy() override { Save(value); }
    const std::string& GetKeyPrefix() const override { return keyPrefix; }
    float GetValue() const override { return value; }
    void Save(const std::string& newKeyPrefix, float newValue) override;
    void Save(float newValue) override;
    void Load() override;
    void ReturnDefault() override;
    void UpdateAmount(float amount) { Save(value + amount); }

    void Configure(const nlohmann::ordered_json& config) override;
    void OnLoaded() override { Load(); }
};
