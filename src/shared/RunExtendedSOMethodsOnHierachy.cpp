/*
 * Passes each scene lifecycle call on to the listed assets. Start also launches the delay that
 * opens saving, and from then on pause and quit go through SaveAll. Destruction runs the destroy
 * hooks without calling SaveAll first.
 */
#include "shared/RunExtendedSOMethodsOnHierachy.h"

#include "shared/SearchDataFromResourcesFolder.h"

ExtendedSharedAsset* RunExtendedSOMethodsOnHierachy::LoadSharedAsset(std::string_view path) {
    return SearchDataFromResourcesFolder::Get<ExtendedSharedAsset>(path);
}

void RunExtendedSOMethodsOnHierachy::Awake() {
    for (auto* asset : sharedAssets)
        if (asset) asset->AwakeScreen();
}

void RunExtendedSOMethodsOnHierachy::Start() {
    for (auto* asset : sharedAssets)
        if (asset) asset->StartScreen();
    StartRoutine(EnableSaveGameDataLater(delayedEnabledSaveGameData));
}

engine::Routine RunExtendedSOMethodsOnHierachy::EnableSaveGameDataLater(float delay) {
    co_await engine::WaitSeconds{delay};
    // Nothing in these methods sets this back, so saving stays open. With the default delay, a
    // pause after 2 seconds saves nothing and one after 4 seconds does.
    enabledSaveGameData = true;
}

void RunExtendedSOMethodsOnHierachy::OnApplicationPause(bool paused) {
    if (paused && enabledSaveGameData) SaveAll();
}

void RunExtendedSOMethodsOnHierachy::OnApplicationQuit() {
    if (enabledSaveGameData) SaveAll();
}

void RunExtendedSOMethodsOnHierachy::OnDestroy() {
    for (auto* asset : sharedAssets)
        if (asset) asset->OnDestroy();
}

void RunExtendedSOMethodsOnHierachy::SaveAll() {
    for (auto* asset : sharedAssets)
        if (asset) asset->SaveDataQuitGame();
}
