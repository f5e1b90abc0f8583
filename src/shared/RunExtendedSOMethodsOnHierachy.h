#pragma once
// Runs the lifecycle hooks of a list of shared assets with the scene:
// AwakeScreen when created, StartScreen on the first frame, SaveDataQuitGame
// on pause and quit (held back for the first delayedEnabledSaveGameData
// seconds after the first frame, so the start-up values are not written back
// before everything has loaded), the destroy hook when destroyed. Entries run
// in list order; an empty entry is skipped.
//
// The list is configuration: give it when adding the component, since Awake
// may run at once:
//   object.AddComponent<RunExtendedSOMethodsOnHierachy>(
//       RunExtendedSOMethodsOnHierachy::LoadSharedAssets(ResourcesPathGame::SaveAndLoadPaths()));
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "shared/ExtendedSharedAsset.h"

class RunExtendedSOMethodsOnHierachy : public engine::Component {
public:
    static constexpr float DEFAULT_DELAYED_ENABLED_SAVE_GAME_DATA = 3.0f;

    float delayedEnabledSaveGameData = DEFAULT_DELAYED_ENABLED_SAVE_GAME_DATA;
    std::vector<ExtendedSharedAsset*> sharedAssets;
    bool enabledSaveGameData = false;

    RunExtendedSOMethodsOnHierachy() = default;
    explicit RunExtendedSOMethodsOnHierachy(std::vector<ExtendedSharedAsset*> assets,
                                            float delay = DEFAULT_DELAYED_ENABLED_SAVE_GAME_DATA)
        : delayedEnabledSaveGameData(delay), sharedAssets(std::move(assets)) {}

    // The assets at these paths, looked up through SearchDataFromResourcesFolder;
    // a missing one becomes an empty entry (already logged).
    template <class Paths>
    static std::vector<ExtendedSharedAsset*> LoadSharedAssets(const Paths& paths) {
        std::vector<ExtendedSharedAsset*> assets;
        for (const auto& path : paths) assets.push_back(LoadSharedAsset(path));
        return assets;
    }
    static ExtendedSharedAsset* LoadSharedAsset(std::string_view path);

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    engine::Routine EnableSaveGameDataLater(float delay);
    void SaveAll();
};
