#include "app/ProgressionAssembly.h"

#include <memory>

#include "board/GameScreenView.h"
#include "board/SudokuBoardView.h"
#include "board/SudokuOutput.h"
#include "board/ToolButton.h"
#include "engine/core/Logger.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "play/ChooseDifficultyIndexItem.h"
#include "play/GameModeFactory.h"
#include "play/PlaySceneBuilder.h"
#include "progression/BoosterResource.h"
#include "progression/LifeResource.h"
#include "progression/ProgressionSceneBuilder.h"
#include "progression/ProgressionSharedAssets.h"
#include "progression/Resource.h"
#include "progression/ResourceDataContainerSO.h"
#include "progression/ResourceFactory.h"
#include "puzzle/ClassicModeDifficultDataContainerSO.h"
#include "services/ServicesSharedAssets.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "shared/SharedAssetFactory.h"
#include "ui/DifficultyListPopupBuilder.h"
#include "ui/FrontEndBuilder.h"

namespace app {

namespace {

constexpr const char* WIN_REWARDS = "SharedAsset/variables/resources/var_resources_claim_win_game";
constexpr int WIN_HINTS = 1;

// The difficulty list popup around the rows of ChooseDifficultyIndexItem.
void BuildDifficultyList(const NavigationRefs& nav) {
    auto* difficulties = SearchDataFromResourcesFolder::Get<ClassicModeDifficultDataContainerSO>(
        ClassicModeDifficultDataContainerSO::PATH);
    DifficultyListPopupBuilder::Build(
        nav, ChooseDifficultyIndexItem::BuildRow,
        [difficulties] { return difficulties ? difficulties->GetItems() : std::vector<std::any>(); },
        PlaySceneBuilder::DIFFICULTY_COUNT);
}

// The hint button asks for a booster before the board places a hint, and the
// booster is spent only when a hint was really placed: a tap on a clue or
// with no cell selected costs nothing. With none left the booster's own
// notice (the "no hints" popup) answers the tap.
void BindHintBooster(GameScreenView& view, BoosterResource& hints) {
    ToolButton& button = *view.hint;
    SudokuOutput& output = view.board->Output();
    button.button->onClick.Clear();
    button.button->onClick.Bind([&output, &hints] {
        if (output.IsHintPlaying()) return;
        if (!hints.BoolValueCondtion()) return;
        output.OnHintBooster();
    });
    output.onUsedHintSuccess.Bind([&hints] { hints.UpdateResource(-BoosterResource::BOOSTER_USED); });
    // The badge always shows: the count, or "+" when none is left.
    if (button.badge) button.badge->Object().SetActive(true);
    if (button.badgeText) hints.AddResourceTextElement(button.badgeText);
}

// A lost game costs one life; lives never go below zero and refill over time.
void BindLifeCost(GameModeFactory& modes, LifeResource& lives) {
    modes.onGameLost.Bind([&lives] {
        if (lives.GetResourceValue() > 0) lives.UpdateResource(-1);
    });
}

// A win pays what the difficulty's row in the list promised, and gives back
// one hint: the "no hints" popup tells the player that wins earn new ones.
void BindWinReward(GameModeFactory& modes, ResourceFactory& factory, BoosterResource* hints) {
    if (hints) modes.onGameWon.Bind([hints] { hints->UpdateResource(WIN_HINTS); });
    auto* rewards = SearchDataFromResourcesFolder::Get<ResourceDataContainerSO>(WIN_REWARDS);
    if (!rewards) return;
    modes.onGameWon.Bind([&modes, &factory, rewards] {
        if (!modes.currentGameMode) return;
        const ResourceData* reward = rewards->At(modes.currentGameMode->difficultIndex);
        if (!reward) return;
        if (Resource* resource = factory.SearchResource(reward->resourceId))
            resource->UpdateResource(reward->amount);
    });
}

}  // namespace

void ProgressionAssembly::Build(GameContext& context) {
    SharedAssetFactory& types = SharedAssetFactory::Instance();
    ProgressionSharedAssets::Register(types);
    ServicesSharedAssets::Register(types);

    FrontEnd* front = context.frontEnd ? context.frontEnd : context.scene.FindComponent<FrontEnd>(true);
    const NavigationRefs* nav = front && front->nav.popups && front->nav.popupsRoot ? &front->nav : nullptr;
    auto made =
        std::make_shared<ProgressionObjects>(ProgressionSceneBuilder::Build(context.scene.Root(), nav));
    context.state.Provide(GameStateReport::RESOURCES,
                          [made] { return ProgressionSceneBuilder::State(*made); });
    if (!nav) {
        engine::Logger::Error(
            "[ProgressionAssembly] No popups in the scene: New Game has no difficulty list");
        return;
    }
    BuildDifficultyList(*nav);

    if (auto* view = context.scene.FindComponent<GameScreenView>(true); view && made->hints)
        BindHintBooster(*view, *made->hints);
    else
        engine::Logger::Error("[ProgressionAssembly] No game screen: the hint button spends no booster");
    if (GameModeFactory* modes = context.play ? context.play->gameModeFactory : nullptr) {
        if (made->lives) BindLifeCost(*modes, *made->lives);
        if (made->factory) BindWinReward(*modes, *made->factory, made->hints);
    }
}

}  // namespace app
