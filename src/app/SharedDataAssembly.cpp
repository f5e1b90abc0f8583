#include "app/SharedDataAssembly.h"

#include "engine/core/Scene.h"
#include "shared/ResourcesPathGame.h"
#include "shared/RunExtendedSOMethodsOnHierachy.h"
#include "shared/SaveAndLoadData.h"
#include "shared/SaveDataQuitGame.h"
#include "shared/SearchDataFromResourcesFolder.h"

namespace app {

void SharedDataAssembly::Build(GameContext& context) {
    // First in the scene, so its components wake before any screen looks up
    // a shared asset or reads a setting.
    auto& shared = context.scene.CreateObject("shared_data");
    shared.AddComponent<SearchDataFromResourcesFolder>();
    shared.AddComponent<SaveAndLoadData>();
    shared.AddComponent<SaveDataQuitGame>();
    shared.AddComponent<RunExtendedSOMethodsOnHierachy>(
        RunExtendedSOMethodsOnHierachy::LoadSharedAssets(ResourcesPathGame::SaveAndLoadPaths()));
}

}  // namespace app
