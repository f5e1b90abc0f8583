#pragma once
// What every persisted holder shares: the configured key and default, the
// key change, the return to the default and the reading of the asset file.
// Each value type adds how it is read, stored and logged.
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "shared/ExtendedSharedAsset.h"
#include "shared/ISaveAndLoadData.h"
#include "shared/SaveAndLoadData.h"
#include "shared/SharedAssetConfig.h"

template <class T>
class PersistedVariable : public ExtendedSharedAsset, public ISaveAndLoadData<T> {
public:
    bool displayLogger = false;
    bool sendGameDataToCloud = true;
    std::string keyPrefix;
    T value{};
    T valueDefault{};

    void AwakeScreen() override {
        this->Load();
        ExtendedSharedAsset::AwakeScreen();
    }
    const std::string& GetKeyPrefix() const override { return keyPrefix; }
    T GetValue() const override { return value; }
    void Save(const std::string& newKeyPrefix, T newValue) override {
        keyPrefix = newKeyPrefix;
        this->Save(std::move(newValue));
    }
    void Save(T newValue) override = 0;
    // Deletes first so that the key exists afterwards even if it never did.
    void ReturnDefault() override {
        if (SaveAndLoadData::HasKey(keyPrefix)) SaveAndLoadData::DeleteKey(keyPrefix);
        this->Save(valueDefault);
    }

    void Configure(const nlohmann::ordered_json& config) override {
        SharedAssetConfig reader(*this, config);
        reader.Read("displayLogger", displayLogger);
        reader.Read("sendGameDataToCloud", sendGameDataToCloud);
        reader.Read("keyPrefix", keyPrefix);
        reader.Read("valueDefault", valueDefault);
        ConfigureExtra(reader);
        value = valueDefault;
    }
    void OnLoaded() override { this->Load(); }

protected:
    // Fields a value type adds to the asset file.
    virtual void ConfigureExtra(const SharedAssetConfig& /*reader*/) {}
};
