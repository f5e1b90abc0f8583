/*
 * Reads and writes one string in the save data under keyPrefix, with the current text held in
 * value.
 */
#include "shared/StringVariableSaveAndLoadData.h"

#include "engine/core/Logger.h"
#include "shared/LogColors.h"
#include "shared/SaveAndLoadData.h"
#include "util/StringUtility.h"

void StringVariableSaveAndLoadData::Load() {
    value = SaveAndLoadData::GetString(keyPrefix, valueDefault);
}

void StringVariableSaveAndLoadData::Save(std::string newValue) {
    // After the move newValue no longer holds the text, so the log line and the write below use
    // value.
    value = std::move(newValue);
    if (displayLogger)
        engine::Logger::Info(StringUtility::ColorText(
            StringUtility::CreateStringWithParams("[Save String ] ", keyPrefix, "__", value),
            LogColors::CYAN));
    SaveAndLoadData::SaveString(keyPrefix, value);
}
