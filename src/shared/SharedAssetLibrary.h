#pragma once
// Owns the shared assets, as the resources folder does: an asset is created
// from its data file under engine::Services::Assets() the first time its path
// is loaded, and the same object is handed out until ReleaseAll.
//
// A data file is "<resource path>.json" holding an object with a "type"
// known to SharedAssetFactory and the asset's configuration.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shared/ExtendedSharedAsset.h"

class SharedAssetLibrary {
public:
    static SharedAssetLibrary& Instance();

    // The asset at the path, created on first load; nullptr when there is no
    // data file (nothing logged: the caller reports "Resource ... not found.")
    // or when the file is broken or of an unknown type (one error line).
    ExtendedSharedAsset* Load(std::string_view resourcePath);
    // Already loaded, or nullptr; never reads a file.
    ExtendedSharedAsset* Find(std::string_view resourcePath) const;

    // Places an asset under a path without a data file (tests, generated
    // assets). Refused (false, error line) when the path is taken.
    bool Add(std::string_view resourcePath, std::unique_ptr<ExtendedSharedAsset> asset,
             std::string_view typeName = {});

    // Runs every asset's destroy hook (newest first), then frees them all. The
    // app does this when it shuts down and tests between cases; lookups cached
    // elsewhere are stale afterwards (see Generation).
    void ReleaseAll();

    std::size_t Count() const { return assets.size(); }
    // How many assets were made from data files since the start.
    std::size_t CreatedCount() const { return created; }
    // Changes on every ReleaseAll, so caches can tell their pointers are stale.
    std::uint64_t Generation() const { return generation; }

private:
    SharedAssetLibrary() = default;
    ~SharedAssetLibrary();

    std::map<std::string, std::unique_ptr<ExtendedSharedAsset>, std::less<>> assets;
    std::vector<ExtendedSharedAsset*> order;  // creation order, for ReleaseAll
    std::size_t created = 0;
    std::uint64_t generation = 1;
};
