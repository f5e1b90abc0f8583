/*
 * Fills the array from the asset file; a missing field leaves it unchanged.
 */
#include "shared/FloatContainerSO.h"

#include "shared/SharedAssetConfig.h"

void FloatContainerSO::Configure(const nlohmann::ordered_json& config) {
    SharedAssetConfig(*this, config).Read("container", container);
}
