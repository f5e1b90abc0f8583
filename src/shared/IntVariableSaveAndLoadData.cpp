#include "shared/IntVariableSaveAndLoadData.h"

#include "engine/core/Logger.h"
#include "shared/LogColors.h"
#include "shared/SaveAndLoadData.h"
#include "shared/SharedAssetConfig.h"
#include "util/StringUtility.h"

void IntVariableSaveAndLoadData::AwakeScreen() {
    Load();
}

void IntVariableSaveAndLoadData::Load() {
    value = SaveAndLoadData::GetInt(keyPrefix, valueDefault);
}

void IntVariableSaveAndLoadData::Save(const std::string& newKeyPrefix, int newValue) {
    keyPrefix = newKeyPrefix;
    Save(newValue);
}

void IntVariableSaveAndLoadData::Save(int newValue) {
    value = newValue;
    if (displayLogger)
        engine::Logger::Info(StringUtility::ColorText(
            StringUtility::CreateStringWithParams("[Save Int ] ", keyPrefix, "__", value), LogColors::CYAN));
    SaveAndLoadData::SaveInt(keyPrefix, value);
}

void IntVariableSaveAndLoadData::ReturnDefault() {
    if (SaveAndLoadData::HasKey(keyPrefix)) SaveAndLoadData::DeleteKey(keyPrefix);
    Save(valueDefault);
}

void IntVariableSaveAndLoadData::SetValue(int /*newValue*/) {
    engine::Logger::Error("[IntVariableSaveAndLoadData] ", Name(),
                          ": SetValue is not implemented; use Save. The value is unchanged.");
}

void IntVariableSaveAndLoadData::Configure(const nlohmann::ordered_json& config) {
    SharedAssetConfig reader(*this, config);
    reader.Read("displayLogger", displayLogger);
    reader.Read("sendGameDataToCloud", sendGameDataToCloud);
    reader.Read("keyPrefix", keyPrefix);
    reader.Read("valueDefault", valueDefault);
    value = valueDefault;
}
