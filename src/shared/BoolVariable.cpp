/*
 * Changes the in-memory bool, with an optional log line, and reads its settings from the asset
 * file.
 */
#include "shared/BoolVariable.h"

#include "engine/core/Logger.h"
#include "shared/LogColors.h"
#include "shared/SharedAssetConfig.h"
#include "util/StringUtility.h"

void BoolVariable::SetValue(bool value) {
    if (displayLogger)
        engine::Logger::Info(StringUtility::ColorText(
            StringUtility::CreateStringWithParams(description, "--", isActive), LogColors::ORANGE));
    isActive = value;
}

void BoolVariable::Configure(const nlohmann::ordered_json& config) {
    SharedAssetConfig reader(*this, config);
    // Holds only until StartScreen: with isActive true and valueDefaultStartGame false, the value
    // becomes false there.
    reader.Read("isActive", isActive);
    reader.Read("description", description);
    reader.Read("displayLogger", displayLogger);
    reader.Read("valueDefaultStartGame", valueDefaultStartGame);
}
