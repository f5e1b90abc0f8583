#include "play/PlaySceneBuilder.h"

#include <string>

#include "play/CountMistakesNumber.h"
#include "play/GameModeFactory.h"
#include "play/NormalGameMode.h"
#include "play/PlayPayload.h"
#include "play/SudokuGameModeFactory.h"
#include "play/SudokuGameResult.h"
#include "play/SudokuInput.h"
#include "play/SudokuNormalMode.h"
#include "puzzle/GetTextAssetsFromResource.h"
#include "puzzle/SudokuLevelsContainer.h"
#include "shared/BoolVariable.h"
#include "shared/GameEventObjectDataTypeSO.h"
#include "shared/IntVariableSO.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"

namespace {

constexpr const char* LEVELS_LIMITED = "SharedAsset/variables/level_data/var_int_levels_limited";
constexpr const char* LEVEL_SOURCE_PREFIX =
    "SharedAsset/variables/level_data/var_text_assets_levels_difficulty_";

void AddLevelCatalogue(engine::SceneObject& root, PlaySystems& systems) {
    auto& object = root.AddChild("SudokuLevelsContainer");
    systems.levels = &object.AddComponent<SudokuLevelsContainer>();
    systems.levels->levelsLimited = SearchDataFromResourcesFolder::Get<IntVariableSO>(LEVELS_LIMITED);
    for (int d = 0; d < PlaySceneBuilder::DIFFICULTY_COUNT; ++d) {
        systems.levels->levelsAssetAllMode.push_back(
            {SearchDataFromResourcesFolder::Get<GetTextAssetsFromResource>(LEVEL_SOURCE_PREFIX +
                                                                           std::to_string(d))});
    }
}

void WireClassicMode(PlaySystems& systems) {
    NormalGameMode& mode = *systems.classicMode;
    CountMistakesNumber* mistakes = systems.classicMistakes;
    mode.countMistake = mistakes;
    mode.onLoadContentModeImmediatelyExtended.Bind([mistakes](const std::any&) { mistakes->LoadContent(); });
    BoolVariable* inputBlocked = mode.prevClickedAnimationPlaying;
    mode.onLoadContentModeFinishAnimationExtended.Bind([inputBlocked](const std::any&) {
        if (inputBlocked) inputBlocked->SetValue(false);
    });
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
    systems.normalRules = &root.AddChild("SudokuNormalMode").AddComponent<SudokuNormalMode>();
    systems.normalRules->sudokuGameModeFactory = systems.sudokuGameModeFactory;
    systems.gameResult = &root.AddChild("SudokuGameResult").AddComponent<SudokuGameResult>();
    systems.numberPad = &root.AddChild("SudokuInput").AddComponent<SudokuInput>();

    auto& classic = root.AddChild("NormalGameMode");
    systems.classicMode = &classic.AddComponent<NormalGameMode>();
    systems.classicMistakes = &classic.AddComponent<CountMistakesNumber>();
    systems.classicMode->sudokuLevelsContainer = systems.levels;
    systems.classicMode->gameModeFactory = systems.gameModeFactory;
    systems.classicMode->sudokuGameModeFactory = systems.sudokuGameModeFactory;

    GameModeFactory* factory = systems.gameModeFactory;
    systems.gameResult->onWinGame.Bind([factory] { factory->OnFinishGame(true); });
    systems.gameResult->onLoseGame.Bind([factory] { factory->OnFinishGame(false); });

    root.SetActive(true);
    WireClassicMode(systems);
    return systems;
}

bool PlaySceneBuilder::RequestClassicGame(int difficultyIndex) {
    auto* channel =
        SearchDataFromResourcesFolder::Get<GameEventObjectDataTypeSO>(NormalGameMode::EVT_PLAY_NORMAL_GAME);
    if (!channel || channel->ListenerCount() == 0) return false;
    channel->Raise(PlayPayload{false, difficultyIndex, SudokuModeName::Normal}.ToAny());
    return true;
}
