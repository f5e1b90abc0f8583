#include "shared/FloatVariableSaveAndLoadData.h"

#include "engine/core/Logger.h"
#include "shared/LogColors.h"
#include "shared/SaveAndLoadData.h"
#include "shared/SharedAssetConfig.h"
#include "util/StringUtility.h"

void FloatVariableSaveAndLoadData::AwakeScreen() {
    Load();
}

void FloatVariableSaveAndLoadData::Load() {
    value = SaveAndLoadData::GetFloat(keyPrefix, valueDefault);
}

void FloatVariableSaveAndLoadData::Save(const std::string& newKeyPrefix, float newValue) {
    keyPrefix = newKeyPrefix;
    Save(newValue);
}

void FloatVariableSaveAndLoadData::Save(float newValue) {
    value = newValue;
    if (displayLogger)
        engine::Logger::Info(StringUtility::ColorText(
            StringUtility::CreateStringWithParams("[Save Float] ", keyPrefix, "__", value), LogColors::CYAN));
    if (sendGameDataToCloud)
        engine::Logger::Info(StringUtility::ColorText("Sync Save Data To Cloud ", LogColors::RED));
    SaveAndLoadData::SaveFloat(keyPrefix, value);
}

void FloatVariableSaveAndLoadData::ReturnDefault() {
    if (SaveAndLoadData::HasKey(keyPrefix)) SaveAndLoadData::DeleteKey(keyPrefix);
    Save(valueDefault);
}

void FloatVariableSaveAndLoadData::Configure(const nlohmann::ordered_json& config) {
    SharedAssetConfig reader(*this, config);
    reader.Read("displayLogger", displayLogger);
    reader.Read("sendGameDataToCloud", sendGameDataToCloud);
    reader.Read("keyPrefix", keyPrefix);
    reader.Read("valueDefault", valueDefault);
    value = valueDefault;
}
