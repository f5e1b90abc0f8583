/*
 * Sets the in-memory int and reads its settings from the asset file.
 */
#include "shared/IntVariableSO.h"

#include "engine/core/Logger.h"
#include "shared/SharedAssetConfig.h"

void IntVariableSO::SetValue(int value) {
    // Prints the incoming value, unlike BoolVariable, which logs the old one.
    if (displayLogger) engine::Logger::Info(Name(), " Int Set Value : ", value);
    intVariable = value;
}

void IntVariableSO::Configure(const nlohmann::ordered_json& config) {
    SharedAssetConfig reader(*this, config);
    reader.Read("intVariable", intVariable);
    reader.Read("displayLogger", displayLogger);
}
