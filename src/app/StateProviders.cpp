/*
 * Registers providers that look up their answer each time they are called and keep nothing between
 * calls. A screen, popup container or shared asset that appears after Install is therefore
 * reported from then on. The scene is captured by reference and must outlive the providers.
 */
#include "app/StateProviders.h"

#include "engine/core/Scene.h"
#include "play/GameModeName.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/IVariable.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SharedAssetLibrary.h"
#include "ui/UIPopupContainer.h"
#include "ui/UIScreenContainer.h"

namespace app {

namespace {

using Json = nlohmann::ordered_json;

// Only assets something has already loaded: asking must not create one, nor
// log a missing file for a piece that does not exist yet.
template <class T>
T* LoadedAsset(const char* path) {
    // The cast gives nullptr both for an asset not found and for one of another type, so callers
    // need a single check.
    return dynamic_cast<T*>(SharedAssetLibrary::Instance().Find(path));
}

Json ScreenId(engine::Scene& scene) {
    auto* screens = scene.FindComponent<UIScreenContainer>(true);
    // An empty id is reported as null too, not as an empty string.
    if (!screens || screens->CurrentScreenId().empty()) return nullptr;
    return screens->CurrentScreenId();
}

Json OpenPopups(engine::Scene& scene) {
    auto* popups = scene.FindComponent<UIPopupContainer>(true);
    if (!popups) return nullptr;
    // Null is kept for a scene without the container, so it differs from a container with nothing
    // open.
    return popups->activePopups;
}

Json PlayingMode() {
    auto* mode = LoadedAsset<IVariable<int>>(ResourcesPathGame::CURRENT_GAME_MODE_INDEX_PLAYING);
    if (!mode) return nullptr;
    // The holder keeps GameModeName values; NONE (0) means no game.
    const int index = mode->GetValue();
    // Checked before the cast: 0, a negative index or one above Explore answers null and never
    // reaches GameModeNameText.
    if (index <= static_cast<int>(GameModeName::NONE) || index > static_cast<int>(GameModeName::Explore))
        return nullptr;
    return GameModeNameText(static_cast<GameModeName>(index));
}

Json CurrentLevel() {
    auto* holder = LoadedAsset<SudokuLevelDataSO>(ResourcesPathGame::CURRENT_LEVEL_DATA);
    // The order matters: Current() is called only once the holder is known to have a value.
    if (!holder || !holder->GetValue() || !holder->Current().HasGame()) return nullptr;
    // Parsed so that the level nests as JSON instead of a quoted string. With exceptions off,
    // malformed text comes back as a discarded value, which becomes null.
    auto record = Json::parse(holder->Current().ToJson(), nullptr, false);
    return record.is_discarded() ? Json(nullptr) : record;
}

Json SettingIndex(const char* path) {
    auto* setting = LoadedAsset<IVariable<int>>(path);
    if (!setting) return nullptr;
    return setting->GetValue();
}

}  // namespace

void StateProviders::Install(GameContext& context) {
    auto& scene = context.scene;
    auto& state = context.state;
    state.Provide(GameStateReport::SCREEN, [&scene] { return ScreenId(scene); });
    state.Provide(GameStateReport::POPUPS, [&scene] { return OpenPopups(scene); });
    state.Provide(GameStateReport::GAME_MODE, [] { return PlayingMode(); });
    state.Provide(GameStateReport::LEVEL, [] { return CurrentLevel(); });
    state.Provide(GameStateReport::LANGUAGE,
                  [] { return SettingIndex(ResourcesPathGame::CURRENT_LANGUAGE_SAVE_AND_LOAD_DATA); });
    state.Provide(GameStateReport::THEME,
                  [] { return SettingIndex(ResourcesPathGame::CURRENT_THEME_SAVE_AND_LOAD_DATA); });
}

}  // namespace app
