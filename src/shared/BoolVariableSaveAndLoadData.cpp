/*
 * Moves a bool between memory and the preference store as an int under keyPrefix. Load replaces
 * the value in memory, and each Save writes it through at once.
 */
#include "shared/BoolVariableSaveAndLoadData.h"

#include "engine/core/Logger.h"
#include "shared/LogColors.h"
#include "shared/SaveAndLoadData.h"
#include "shared/SharedAssetConfig.h"
#include "util/StringUtility.h"

void BoolVariableSaveAndLoadData::OnDestroy() {
    // Writes even if nothing changed, so a default that was only loaded ends up stored as well.
    Save(value);
    ExtendedSharedAsset::OnDestroy();
}

void BoolVariableSaveAndLoadData::Load() {
    int stored = SaveAndLoadData::GetInt(keyPrefix, ConvertBoolToIntValue(valueDefault));
    // A stored 5 reads as true and -1 as false; the next Save normalizes them to 1 and 0.
    value = ConvertIntToBoolValue(stored);
    if (displayLogger)
        engine::Logger::Info(StringUtility::ColorText(
            StringUtility::CreateStringWithParams("[Load Bool ]  -> ", keyPrefix, " -- : ", stored),
            LogColors::ORANGE));
}

void BoolVariableSaveAndLoadData::Save(bool newValue) {
    value = newValue;
    if (displayLogger)
        engine::Logger::Info(StringUtility::ColorText(
            StringUtility::CreateStringWithParams("[Save Bool ]  -> ", keyPrefix, " -- : ", value),
            LogColors::CYAN));
    SaveAndLoadData::SaveInt(keyPrefix, ConvertBoolToIntValue(value));
}

void BoolVariableSaveAndLoadData::ConfigureExtra(const SharedAssetConfig& reader) {
    reader.Read("description", description);
}
