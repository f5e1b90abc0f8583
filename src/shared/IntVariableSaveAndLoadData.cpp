#include "shared/IntVariableSaveAndLoadData.h"

#include "engine/core/Logger.h"
#include "shared/LogColors.h"
#include "shared/SaveAndLoadData.h"
#include "util/StringUtility.h"

void IntVariableSaveAndLoadData::Load() {
    value = SaveAndLoadData::GetInt(keyPrefix, valueDefault);
}

void IntVariableSaveAndLoadData::Save(int newValue) {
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
