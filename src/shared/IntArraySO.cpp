/*
 * Fills the array from the asset file; a missing field leaves it unchanged.
 */
#include "shared/IntArraySO.h"

#include "shared/SharedAssetConfig.h"

void IntArraySO::Configure(const nlohmann::ordered_json& config) {
    SharedAssetConfig(*this, config).Read("intArray", intArray);
}
