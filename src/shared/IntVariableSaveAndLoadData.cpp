/*
 * Keeps an int in step with the preference store under keyPrefix, repairing out-of-range values as
 * they are loaded.
 */
#include "shared/IntVariableSaveAndLoadData.h"

#include "engine/core/Logger.h"
#include "shared/LogColors.h"
#include "shared/SaveAndLoadData.h"
#include "util/StringUtility.h"

void IntVariableSaveAndLoadData::Load() {
    const int stored = SaveAndLoadData::GetInt(keyPrefix, valueDefault);
    // With bounds 1 to 9 and default 3, a stored 12 becomes 9 when clamping, or 3 with "default".
    value = range.Check(keyPrefix, stored, valueDefault);
    // Only a repaired value is written back.
    if (value != stored) SaveAndLoadData::SaveInt(keyPrefix, value);
}

void IntVariableSaveAndLoadData::ConfigureExtra(const SharedAssetConfig& reader) {
    reader.Read("minValue", range.minValue);
    reader.Read("maxValue", range.maxValue);
    std::string outOfRange;
    // Any text other than "default" selects clamping.
    if (reader.Read("outOfRange", outOfRange)) range.defaultOutside = outOfRange == "default";
}

void IntVariableSaveAndLoadData::Save(int newValue) {
    // The range is not applied here; an outside value is kept until the next Load repairs it.
    value = newValue;
    if (displayLogger)
        engine::Logger::Info(StringUtility::ColorText(
            StringUtility::CreateStringWithParams("[Save Int ] ", keyPrefix, "__", value), LogColors::CYAN));
    SaveAndLoadData::SaveInt(keyPrefix, value);
}

void IntVariableSaveAndLoadData::SetValue(int /*newValue*/) {
    engine::Logger::Error("[IntVariableSaveAndLoadData] ", Name(),
                          ": SetValue is not implemented; use Save. The value is unchanged.");
}
