/*
 * Fills the path cache from SharedAssetLibrary and empties it when the library's generation
 * changes, because ReleaseAll frees the assets behind the cached raw pointers.
 */
#include "shared/SearchDataFromResourcesFolder.h"

bool SearchDataFromResourcesFolder::LoadData(std::string_view resourcePath) {
    DropStaleCache();
    ExtendedSharedAsset* asset = SharedAssetLibrary::Instance().Load(resourcePath);
    if (!asset) {
        LogNotFound(resourcePath);
        return false;
    }
    // Reached only on success: failures are not cached, so the next lookup asks the library again.
    resources[std::string(resourcePath)] = asset;
    return true;
}

void SearchDataFromResourcesFolder::LogNotFound(std::string_view resourcePath) {
    engine::Logger::Error("Resource ", resourcePath, " not found.");
}

void SearchDataFromResourcesFolder::DropStaleCache() {
    auto current = SharedAssetLibrary::Instance().Generation();
    if (generation != current) {
        resources.clear();
        generation = current;
    }
}
