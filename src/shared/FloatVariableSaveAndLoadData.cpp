/*
 * Loads and stores one float under keyPrefix, writing it through on each Save.
 */
#include "shared/FloatVariableSaveAndLoadData.h"

#include "engine/core/Logger.h"
#include "shared/LogColors.h"
#include "shared/SaveAndLoadData.h"
#include "util/StringUtility.h"

void FloatVariableSaveAndLoadData::Load() {
    // The default fills in for a missing key and is not written back here.
    value = SaveAndLoadData::GetFloat(keyPrefix, valueDefault);
}

void FloatVariableSaveAndLoadData::Save(float newValue) {
    // Assigned first, so the log line and the store both use the new value.
    value = newValue;
    if (displayLogger)
        engine::Logger::Info(StringUtility::ColorText(
            StringUtility::CreateStringWithParams("[Save Float] ", keyPrefix, "__", value), LogColors::CYAN));
    if (sendGameDataToCloud)
        engine::Logger::Info(StringUtility::ColorText("Sync Save Data To Cloud ", LogColors::RED));
    SaveAndLoadData::SaveFloat(keyPrefix, value);
}
