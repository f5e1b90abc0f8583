/*
 * Builds the play part of the scene under one "Play" object and connects it. The level catalogue
 * and the two factories come first, because the rule variants and modes are handed pointers to
 * them. A finished game then travels from SudokuGameResult through GameModeFactory. The returned
 * PlaySystems holds plain pointers to components under that object, so they are valid only as long
 * as it exists.
 */
#include "play/PlaySceneBuilder.h"

#include <string>

#include "play/CountMistake.h"
#include "play/GameMode.h"
#include "play/GameModeFactory.h"
#include "play/PlayModeList.h"
#include "play/SudokuGameResult.h"
#include "play/SudokuInput.h"
#include "puzzle/GetTextAssetsFromResource.h"
#include "puzzle/SudokuLevelsContainer.h"
#include "shared/BoolVariable.h"
#include "shared/IntVariableSO.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "variants/RuleVariantList.h"
#include "variants/SudokuGameMode.h"
#include "variants/SudokuGameModeFactory.h"

namespace {

constexpr const char* LEVELS_LIMITED = "SharedAsset/variables/level_data/var_int_levels_limited";
constexpr const char* LEVEL_SOURCE_PREFIX =
    "SharedAsset/variables/level_data/var_text_assets_levels_difficulty_";

void AddLevelCatalogue(engine::SceneObject& root, PlaySystems& systems) {
    auto& object = root.AddChild("SudokuLevelsContainer");
    systems.levels = &object.AddComponent<SudokuLevelsContainer>();
    systems.levels->levelsLimited = SearchDataFromResourcesFolder::Get<IntVariableSO>(LEVELS_LIMITED);
    // The position in the list is the difficulty index: entry 0 comes from the path ending in
    // "_0". The pushes must stay in ascending order.
    for (int d = 0; d < PlaySceneBuilder::DIFFICULTY_COUNT; ++d) {
        systems.levels->levelsAssetAllMode.push_back(
            {SearchDataFromResourcesFolder::Get<GetTextAssetsFromResource>(LEVEL_SOURCE_PREFIX +
                                                                           std::to_string(d))});
    }
}

// The mistake counter follows each game; input opens when the entry animation ends.
void WireMode(GameMode& mode) {
    CountMistake* mistakes = mode.GetCountMistake();
    // A mode without a mistake counter gets no binding, so its content loads without that step.
    if (mistakes)
        mode.onLoadContentModeImmediatelyExtended.Bind(
            [mistakes](const std::any&) { mistakes->LoadContent(); });
    // The pointer is copied at wiring time, so replacing the mode's field later does not change
    // which variable gets cleared.
    BoolVariable* inputBlocked = mode.prevClickedAnimationPlaying;
    mode.onLoadContentModeFinishAnimationExtended.Bind([inputBlocked](const std::any&) {
        if (inputBlocked) inputBlocked->SetValue(false);
    });
    // Adoption comes after both bindings, so the factory receives a mode that is already wired.
    if (mode.gameModeFactory) mode.gameModeFactory->Adopt(mode);
}

}  // namespace

PlaySystems PlaySceneBuilder::Build(engine::SceneObject& parent) {
    PlaySystems systems;
    auto& root = parent.AddChild("Play");
    // Everything is configured before anything wakes: the modes register on waking.
    root.SetActive(false);
    systems.root = &root;

    AddLevelCatalogue(root, systems);
    systems.gameModeFactory = &root.AddChild("GameModeFactory").AddComponent<GameModeFactory>();
    systems.sudokuGameModeFactory =
        &root.AddChild("SudokuGameModeFactory").AddComponent<SudokuGameModeFactory>();
    // Each variant is built against the same factory the modes receive later; only the one listed
    // as Normal is also kept by name.
    for (const RuleVariantEntry& entry : RuleVariantList::All()) {
        SudokuGameMode& variant = entry.build(root, *systems.sudokuGameModeFactory);
        if (entry.name == SudokuModeName::Normal) systems.normalRules = &variant;
    }
    systems.gameResult = &root.AddChild("SudokuGameResult").AddComponent<SudokuGameResult>();
    systems.numberPad = &root.AddChild("SudokuInput").AddComponent<SudokuInput>();

    // These pointers are copied into each mode, so the catalogue and both factories must exist by
    // now.
    const PlayModeParts parts{systems.levels, systems.gameModeFactory, systems.sudokuGameModeFactory};
    for (const PlayModeEntry& entry : PlayModeList::All()) systems.modes.push_back(&entry.build(root, parts));

    GameModeFactory* factory = systems.gameModeFactory;
    // Both outcomes end in the same factory call and differ only in the flag; the handlers capture
    // the factory by pointer and rely on it staying alive.
    systems.gameResult->onWinGame.Bind([factory] { factory->OnFinishGame(true); });
    systems.gameResult->onLoseGame.Bind([factory] { factory->OnFinishGame(false); });

    // The modes already hold their parts when they wake. Wiring follows because WireMode copies
    // pointers out of each mode, and anything a mode assigns while waking is then in place.
    root.SetActive(true);
    for (GameMode* mode : systems.modes) WireMode(*mode);
    return systems;
}

GameMode* PlaySystems::Mode(GameModeName name) const {
    // The first mode with that name wins, and a name that was not built gives null, which callers
    // must check.
    for (GameMode* mode : modes)
        if (mode->GetGameModeName() == name) return mode;
    return nullptr;
}

bool PlaySceneBuilder::RequestGame(GameModeName mode, int difficultyIndex) {
    // This goes through the static list instead of a built PlaySystems, so it needs no scene
    // pointer. Asking for Journey with 2 calls JourneyGameMode::Request(2). An unlisted mode or an
    // entry without a request function gives false.
    for (const PlayModeEntry& entry : PlayModeList::All())
        if (entry.name == mode) return entry.request && entry.request(difficultyIndex);
    return false;
}
