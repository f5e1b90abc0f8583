#include "shared/BoolVariableSaveAndLoadData.h"

#include "engine/core/Logger.h"
#include "shared/LogColors.h"
#include "shared/SaveAndLoadData.h"
#include "shared/SharedAssetConfig.h"
#include "util/StringUtility.h"

void BoolVariableSaveAndLoadData::AwakeScreen() {
    Load();
    ExtendedSharedAsset::AwakeScreen();
}

void BoolVariableSaveAndLoadData::OnDestroy() {
    Save(value);
    ExtendedSharedAsset::OnDestroy();
}

void BoolVariableSaveAndLoadData::Load() {
    int stored = SaveAndLoadData::GetInt(keyPrefix, ConvertBoolToIntValue(valueDefault));
    value = ConvertIntToBoolValue(stored);
    if (displayLogger)
        engine::Logger::Info(StringUtility::ColorText(
            StringUtility::CreateStringWithParams("[Load Bool ]  -> ", keyPrefix, " -- : ", stored),
            LogColors::ORANGE));
}

void BoolVariableSaveAndLoadData::Save(const std::string& newKeyPrefix, bool newValue) {
    keyPrefix = newKeyPrefix;
    Save(newValue);
}

void BoolVariableSaveAndLoadData::Save(bool newValue) {
    value = newValue;
    if (displayLogger)
        engine::Logger::Info(StringUtility::ColorText(
            StringUtility::CreateStringWithParams("[Save Bool ]  -> ", keyPrefix, " -- : ", value),
            LogColors::CYAN));
    SaveAndLoadData::SaveInt(keyPrefix, ConvertBoolToIntValue(value));
}

void BoolVariableSaveAndLoadData::ReturnDefault() {
    if (SaveAndLoadData::HasKey(keyPrefix)) SaveAndLoadData::DeleteKey(keyPrefix);
    Save(valueDefault);
}

void BoolVariableSaveAndLoadData::Configure(const nlohmann::ordered_json& config) {
    SharedAssetConfig reader(*this, config);
    reader.Read("displayLogger", displayLogger);
    reader.Read("sendGameDataToCloud", sendGameDataToCloud);
    reader.Read("keyPrefix", keyPrefix);
    reader.Read("valueDefault", valueDefault);
    reader.Read("description", description);
    value = valueDefault;
}
