/*
 * Owns the loaded assets, one per resource path, and hands out raw pointers to them. Load reads
 * the data file, has the factory create the object named by its "type", configures it and stores
 * it; later loads of that path return the same object. Add stores a ready-made asset instead. The
 * pointers stay valid until ReleaseAll, which raises the generation so that caches know to drop
 * theirs.
 */
#include "shared/SharedAssetLibrary.h"

#include <nlohmann/json.hpp>

#include "engine/core/Logger.h"
#include "engine/core/Resources.h"
#include "engine/core/Services.h"
#include "shared/SharedAssetFactory.h"

SharedAssetLibrary& SharedAssetLibrary::Instance() {
    static SharedAssetLibrary library;
    return library;
}

// At process exit nothing may be saved any more (the store may be gone):
// the assets are freed without their hooks.
SharedAssetLibrary::~SharedAssetLibrary() = default;

ExtendedSharedAsset* SharedAssetLibrary::Find(std::string_view resourcePath) const {
    auto found = assets.find(resourcePath);
    return found == assets.end() ? nullptr : found->second.get();
}

ExtendedSharedAsset* SharedAssetLibrary::Load(std::string_view resourcePath) {
    if (auto* asset = Find(resourcePath)) return asset;
    if (resourcePath.empty()) return nullptr;

    auto text = engine::Services::Assets().LoadText(resourcePath);
    // Returns without logging, as the lookup in SearchDataFromResourcesFolder reports every
    // nullptr as not found. The failures below log their cause first and are then followed by that
    // same message.
    if (!text) return nullptr;

    // With exceptions turned off, malformed text gives a discarded value, which the next check
    // catches.
    auto config = nlohmann::ordered_json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (config.is_discarded() || !config.is_object()) {
        engine::Logger::Error("[SharedAsset] ", resourcePath, ": the data file is not a JSON object.");
        return nullptr;
    }
    auto type = config.find("type");
    if (type == config.end() || !type->is_string()) {
        engine::Logger::Error("[SharedAsset] ", resourcePath, ": the data file has no \"type\".");
        return nullptr;
    }
    const auto& typeName = type->get_ref<const std::string&>();
    auto asset = SharedAssetFactory::Instance().Create(typeName);
    if (!asset) {
        engine::Logger::Error("[SharedAsset] ", resourcePath, ": unknown type \"", typeName,
                              "\" (is its subsystem's registration called?).");
        return nullptr;
    }
    // Comes before Configure because the warnings of SharedAssetConfig name the asset by its
    // resource path.
    asset->SetIdentity(resourcePath, typeName);
    try {
        asset->Configure(config);
        // Skipped when Configure throws; the asset is still stored and returned afterwards.
        asset->OnLoaded();
    } catch (const std::exception& error) {
        // A type's own reading went wrong; the asset keeps what it has read.
        engine::Logger::Error("[SharedAsset] ", resourcePath, ": ", error.what());
    }
    // Taken before the move below, which leaves the unique_ptr empty.
    auto* raw = asset.get();
    assets.emplace(std::string(resourcePath), std::move(asset));
    order.push_back(raw);
    ++created;
    return raw;
}

bool SharedAssetLibrary::Add(std::string_view resourcePath, std::unique_ptr<ExtendedSharedAsset> asset,
                             std::string_view typeName) {
    // On refusal the passed asset is freed on return, since this method already owns it. A taken
    // path keeps its first asset.
    if (!asset || resourcePath.empty() || Find(resourcePath)) {
        engine::Logger::Error("[SharedAsset] Refused to add an asset under \"", resourcePath, "\".");
        return false;
    }
    asset->SetIdentity(resourcePath, typeName);
    order.push_back(asset.get());
    assets.emplace(std::string(resourcePath), std::move(asset));
    return true;
}

void SharedAssetLibrary::ReleaseAll() {
    // Hooks run in reverse order of storing: A, B, C are destroyed as C, B, A. Nothing is freed
    // until all hooks have run, so the later ones still find every object in place.
    for (auto it = order.rbegin(); it != order.rend(); ++it) (*it)->OnDestroy();
    order.clear();
    assets.clear();
    ++generation;
}
