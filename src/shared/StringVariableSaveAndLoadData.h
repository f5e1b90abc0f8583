#pragma once
// A persisted string. Asset file:
//   {"type": "StringVariableSaveAndLoadData", "keyPrefix": "...", "valueDefault": "", "displayLogger": false}
#include <string>

#include "shared/ExtendedSharedAsset.h"
#include "shared/ISaveAndLoadData.h"

class StringVariableSaveAndLoadData : public ExtendedSharedAsset, public ISaveAndLoadData<std::string> {
public:
    static constexpr const char* TYPE_NAME = "StringVariableSaveAndLoadData";

    bool displayLogger = false;
    bool sendGameDataToCloud = true;
    std::string keyPrefix;
    std::string value;
    std::string valueDefault;

    void AwakeScreen() override;
    const std::string& GetKeyPrefix() const override { return keyPrefix; }
    std::string GetValue() const override { return value; }
    void Save(const std::string& newKeyPrefix, std::string newValue) override;
    void Save(std::string newValue) override;
    void Load() override;
    void ReturnDefault() override;

    void Configure(const nlohmann::ordered_json& config) override;
    void OnLoaded() override { Load(); }
};
