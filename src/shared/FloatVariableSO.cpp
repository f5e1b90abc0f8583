/*
 * Reads the starting value; a missing field leaves it at 0.
 */
#include "shared/FloatVariableSO.h"

#include "shared/SharedAssetConfig.h"

void FloatVariableSO::Configure(const nlohmann::ordered_json& config) {
    SharedAssetConfig(*this, config).Read("value", value);
}
