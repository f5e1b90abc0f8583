/*
 * Gives bounds-checked access to a list of reward lines; a returned pointer leads into the vector
 * and lasts only until the list is next changed.
 */
#include "progression/ResourceDataContainerSO.h"

#include "shared/SharedAssetConfig.h"

const ResourceData* ResourceDataContainerSO::At(int index) const {
    if (index < 0 || index >= static_cast<int>(resources.size())) return nullptr;
    return &resources[static_cast<std::size_t>(index)];
}

void ResourceDataContainerSO::Configure(const nlohmann::ordered_json& config) {
    SharedAssetConfig reader(*this, config);
    reader.Read("resources", resources);
}
