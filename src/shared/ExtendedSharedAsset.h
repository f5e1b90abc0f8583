#pragma once
// Base of every shared asset: the small named data objects (value holders,
// persisted holders, event channels, tables) through which components meet.
// They are declared as data files under assets/SharedAsset/..., created on
// first lookup by SharedAssetLibrary and live until the library releases
// them (the end of the app, or the end of a test).
//
// The four lifecycle hooks do nothing here; RunExtendedSOMethodsOnHierachy
// runs them for the assets listed in the scene.
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

class ExtendedSharedAsset {
public:
    ExtendedSharedAsset() = default;
    virtual ~ExtendedSharedAsset() = default;
    ExtendedSharedAsset(const ExtendedSharedAsset&) = delete;
    ExtendedSharedAsset& operator=(const ExtendedSharedAsset&) = delete;

    // The lifecycle hooks, in slot order.
    virtual void AwakeScreen() {}
    virtual void StartScreen() {}
    // The destroy hook: run when the asset is released and by the lifecycle runner.
    virtual void OnDestroy() {}
    virtual void SaveDataQuitGame() {}

    // Reads the asset's configuration from its data file (the whole object,
    // "type" included). Unknown keys are ignored, missing keys keep the
    // field defaults; read fields through SharedAssetConfig, which logs a
    // field of the wrong type and keeps its default.
    virtual void Configure(const nlohmann::ordered_json& /*config*/) {}
    // Runs once after Configure, when the library has made the asset. The
    // persisted holders read their stored value here, so a holder is right
    // even when no lifecycle runner lists it.
    virtual void OnLoaded() {}

    // The file name without folder (the asset name in log lines), the
    // resource path it was loaded from, and the "type" of its data file.
    const std::string& Name() const { return name; }
    const std::string& ResourcePath() const { return resourcePath; }
    const std::string& TypeName() const { return typeName; }
    void SetIdentity(std::string_view path, std::string_view type);

private:
    std::string name;
    std::string resourcePath;
    std::string typeName;
};
