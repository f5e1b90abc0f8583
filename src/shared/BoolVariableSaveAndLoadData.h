#pragma once
// A persisted bool, stored as an int: 1 for true, 0 for false; any stored
// value above 0 reads as true. Asset file:
//   {"type": "BoolVariableSaveAndLoadData", "keyPrefix": "...", "valueDefault": true,
//    "displayLogger": false, "description": "..."}
#include <string>

#include "shared/ExtendedSharedAsset.h"
#include "shared/IBoolCondition.h"
#include "shared/ISaveAndLoadData.h"

class BoolVariableSaveAndLoadData : public ExtendedSharedAsset,
                                    public ISaveAndLoadData<bool>,
                                    public IBoolCondition {
public:
    static constexpr const char* TYPE_NAME = "BoolVariableSaveAndLoadData";

    bool displayLogger = false;
    bool sendGameDataToCloud = true;
    std::string keyPrefix;
    bool value = false;
    bool valueDefault = false;
    // What the setting means; shown in the asset file only.
    std::string description;

    void AwakeScreen() override;
    // Writes the value once more.
    void OnDestroy() override;
    const std::string& GetKeyPrefix() const override { return keyPrefix; }
    bool GetValue() const override { return value; }
    void Save(const std::string& newKeyPrefix, bool newValue) override;
    void Save(bool newValue) override;
    void Load() override;
    void ReturnDefault() override;
    bool BoolValueCondtion() const override { return value; }

    static int ConvertBoolToIntValue(bool flag) { return flag ? 1 : 0; }
    static bool ConvertIntToBoolValue(int stored) { return stored > 0; }

    void Configure(const nlohmann::ordered_json& config) override;
    void OnLoaded() override { Load(); }
};
