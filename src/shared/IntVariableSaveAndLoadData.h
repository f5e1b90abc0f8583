#pragma once
// A persisted int. Asset file:
//   {"type": "IntVariableSaveAndLoadData", "keyPrefix": "...", "valueDefault": 3, "displayLogger": false}
#include <string>

#include "shared/ExtendedSharedAsset.h"
#include "shared/IIntCondition.h"
#include "shared/ISaveAndLoadData.h"
#include "shared/IVariable.h"

class IntVariableSaveAndLoadData : public ExtendedSharedAsset,
                                   public ISaveAndLoadData<int>,
                                   public IIntCondition,
                                   public IVariable<int> {
public:
    static constexpr const char* TYPE_NAME = "IntVariableSaveAndLoadData";

    bool displayLogger = false;
    bool sendGameDataToCloud = true;
    std::string keyPrefix;
    int value = 0;
    int valueDefault = 0;

    void AwakeScreen() override;
    const std::string& GetKeyPrefix() const override { return keyPrefix; }
    int GetValue() const override { return value; }
    void Save(const std::string& newKeyPrefix, int newValue) override;
    void Save(int newValue) override;
    void Load() override;
    void ReturnDefault() override;
    void UpdateAmount(int amount) { Save(value + amount); }
    int IntValueCondtion() const override { return value; }
    // Not supported (use Save): logs an error and changes nothing.
    void SetValue(int newValue) override;

    void Configure(const nlohmann::ordered_json& config) override;
    void OnLoaded() override { Load(); }
};
