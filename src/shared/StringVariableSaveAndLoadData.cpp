#include "shared/StringVariableSaveAndLoadData.h"

#include "engine/core/Logger.h"
#include "shared/LogColors.h"
#include "shared/SaveAndLoadData.h"
#include "shared/SharedAssetConfig.h"
#include "util/StringUtility.h"

void StringVariableSaveAndLoadData::AwakeScreen() {
    Load();
    ExtendedSharedAsset::AwakeScreen();
}

void StringVariableSaveAndLoadData::Load() {
    value = SaveAndLoadData::GetString(keyPrefix, valueDefault);
}

void StringVariableSaveAndLoadData::Save(const std::string& newKeyPrefix, std::string newValue) {
    keyPrefix = newKeyPrefix;
    Save(std::move(newValue));
}

void StringVariableSaveAndLoadData::Save(std::string newValue) {
    value = std::move(newValue);
    if (displayLogger)
        engine::Logger::Info(StringUtility::ColorText(
            StringUtility::CreateStringWithParams("[Save String ] ", keyPrefix, "__", value),
            LogColors::CYAN));
    SaveAndLoadData::SaveString(keyPrefix, value);
}

void StringVariableSaveAndLoadData::ReturnDefault() {
    if (SaveAndLoadData::HasKey(keyPrefix)) SaveAndLoadData::DeleteKey(keyPrefix);
    Save(valueDefault);
}

void StringVariableSaveAndLoadData::Configure(const nlohmann::ordered_json& config) {
    SharedAssetConfig reader(*this, config);
    reader.Read("displayLogger", displayLogger);
    reader.Read("sendGameDataToCloud", sendGameDataToCloud);
    reader.Read("keyPrefix", keyPrefix);
    reader.Read("valueDefault", valueDefault);
    value = valueDefault;
}
