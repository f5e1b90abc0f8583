/*
 * Finds array fields in an asset's data and words the warning for a field that cannot be used.
 */
#include "shared/SharedAssetConfig.h"

#include "engine/core/Logger.h"

const nlohmann::ordered_json* SharedAssetConfig::Array(const char* key) const {
    if (!config.is_object()) return nullptr;
    auto found = config.find(key);
    if (found == config.end()) return nullptr;
    if (!found->is_array()) {
        Problem(key, "is not an array");
        return nullptr;
    }
    // Points into the config document, so it is valid only while that document lives unchanged.
    return &*found;
}

void SharedAssetConfig::Problem(const char* key, std::string_view what) const {
    engine::Logger::Warning("[SharedAsset] ", asset.ResourcePath(), ": \"", key, "\" ", what,
                            "; the default is kept.");
}
