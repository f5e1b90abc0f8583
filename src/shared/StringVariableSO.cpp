/*
 * Fills the in-memory string from the "stringVariable" entry of its configuration.
 */
#include "shared/StringVariableSO.h"

#include "shared/SharedAssetConfig.h"

void StringVariableSO::Configure(const nlohmann::ordered_json& config) {
    SharedAssetConfig(*this, config).Read("stringVariable", stringVariable);
}
