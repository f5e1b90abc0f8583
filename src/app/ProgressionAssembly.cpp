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
#include "play/GameMode.h"
#include "play/GameModeFactory.h"
#include "play/PlaySceneBuilder.h"
#include "progression/BoosterResource.h"
#include "progression/LifeResource.h"
#include "progression/ProgressionSceneBuilder.h"
#include "progression/ProgressionSharedAssets.h"
#include "progression/Resource.h"
#include "progression/ResourceDataContainerSO.h"
#include "progression/ResourceFactory.h"
#include "progression/MyUserDataSO.h"
#include "progression/ResourcesClaim.h"
#include "progression/ResourcesPathProgression.h"
#include "services/ButtonWatchAds.h"
#include "services/VideoAdsLocalMediation.h"
#include "shared/BoolVariable.h"
#include "shared/IntVariableSO.h"
#include "shared/ResourcesPathGame.h"
#include "statistics/StatisticsPaths.h"
#include "puzzle/ClassicModeDifficultDataContainerSO.h"
#include "services/ServicesSharedAssets.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "shared/SharedAssetFactory.h"
#include "ui/BenefitsPopup.h"
#include "ui/DifficultyListPopupBuilder.h"
#include "ui/FrontEndBuilder.h"
#include "ui/LocalizedLabels.h"
#include "ui/MainMenuScreen.h"
#include "ui/ProfilePopup.h"
#include "ui/ProgressionUiBuilder.h"
#include "ui/RewardedVideoOffer.h"
#include "ui/SecondChancePopup.h"
#include "ui/UIPopup.h"
#include "ui/WinRewardFlow.h"

namespace app {

namespace {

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

// A duel pays its own list (experience with the duel's bonus, a chance of
// hints and a life) through its result popup; the won-game list on top would
// pay its experience twice.
bool PaysTheWonGameReward(const GameMode* mode) {
    return mode && mode->GetGameModeName() != GameModeName::Battle;
}

// A won game of any other mode pays through the claim step: the list is made once
// the statistics have counted the win (a new best time is known then),
// stored at once, and flown in by the result popup.
void BindWinRewards(engine::SceneObject& root, engine::SceneObject* popupsRoot, GameModeFactory& modes,
                    const ProgressionObjects& objects, const ProgressionUi& ui) {
    using Paths = ResourcesPathProgression;
    engine::SceneObject& object = root.AddChild("win_rewards");
    auto& claim = object.AddComponent<ResourcesClaim>();
    claim.resourceFactory = objects.factory;
    auto& flow = object.AddComponent<WinRewardFlow>();
    flow.popupsRoot = popupsRoot;
    flow.factory = objects.factory;
    flow.claim = &claim;
    flow.rewardPopup = ui.reward;
    flow.offer = ui.offer;
    CreateResourcesWinGame& rewards = flow.rewards;
    rewards.isNewRecord = SearchDataFromResourcesFolder::Get<BoolVariable>(StatisticsPaths::IS_NEW_BEST_TIME);
    rewards.gameModeNameIndex = SearchDataFromResourcesFolder::Get<IntVariableSO>(ResourcesPathGame::CURRENT_GAME_MODE_INDEX_PLAYING);
    rewards.expGainedDifficultyMode = SearchDataFromResourcesFolder::Get<ResourceDataContainerSO>(Paths::RESOURCES_CLAIM_WIN_GAME);
    rewards.resourcesWinGameOutside =
        SearchDataFromResourcesFolder::Get<ResourceDataContainerSO>(Paths::RESOURCES_WIN_GAME_OUTSIDE);
    if (auto* bonus = SearchDataFromResourcesFolder::Get<ResourceDataContainerSO>(Paths::RESOURCES_BONUS_NEW_RECORD))
        rewards.resourcesBonusNewRecord = bonus->resources;
    flow.Listen();
    // A game that starts follows its mode's end; and a best time belongs to
    // the game that set it, so the next one starts without it.
    IVariable<bool>* newRecord = rewards.isNewRecord;
    modes.onGameLoaded.Bind([&flow, &modes, newRecord](const std::any&) {
        if (newRecord) newRecord->SetValue(false);
        flow.Follow(PaysTheWonGameReward(modes.currentGameMode) ? modes.currentGameMode : nullptr);
    });
}

// A second chance costs a rewarded video, watched to its end.
void BindSecondChanceVideo(engine::Scene& scene, RewardedVideoOffer& offer) {
    auto* secondChance = scene.FindComponent<SecondChancePopup>(true);
    if (!secondChance) return;
    engine::SceneObject* accept =
        secondChance->popup ? secondChance->popup->Object().Find("card/primary_button") : nullptr;
    ButtonWatchAds* guard = nullptr;
    if (accept) {
        guard = &accept->AddComponent<ButtonWatchAds>();
        guard->button = accept->GetComponent<engine::Button>();
        if (engine::SceneObject* label = accept->Find("label"))
            if (auto* text = label->GetComponent<engine::Label>()) LocalizedLabels::Show(*text, "second_chance_watch");
    }
    secondChance->acceptGate = [&offer, guard](std::function<void()> proceed) {
        if (guard) guard->OnClicked();
        offer.Watch(std::move(proceed));
    };
}

// The menu's profile button opens the profile.
void BindProfileButton(engine::Scene& scene, ProfilePopup& profile) {
    auto* menu = scene.FindComponent<MainMenuScreen>(true);
    if (menu) menu->onProfile.Bind([&profile] { profile.Open(); });
}

void ProvideState(GameContext& context, const ProgressionObjects& objects, const ProgressionUi& ui) {
    MyUserDataSO* identity = objects.identity;
    context.state.Provide("profile", [identity]() -> nlohmann::ordered_json {
        if (!identity) return nullptr;
        const UserData data = identity->GetValue();
        return {{"name", data.nameDisplay}, {"avatarIndex", data.avatarIndex}};
    });
    VideoAdsLocalMediation* ads = ui.ads;
    context.state.Provide("ads", [ads]() -> nlohmann::ordered_json {
        if (!ads) return nullptr;
        return {{"rewardedReady", ads->IsRewardedVideoAvailable()}, {"showing", ads->IsShowing()},
                {"bannerShown", ads->IsBannerShown()}, {"interstitialReady", ads->IsInterstitialReady()}};
    });
    BenefitsPopup* benefits = ui.benefits;
    context.state.Provide("benefits", [benefits]() -> nlohmann::ordered_json {
        if (!benefits) return nullptr;
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (const auto& row : benefits->Rows())
            rows.push_back({{"tier", row.tier}, {"status", BenefitsPopup::StatusName(row.status)},
                            {"amount", row.amount}, {"total", row.total}});
        return {{"rows", rows}};
    });
    context.scriptTargets.adsFill = [ads](const std::string& text) {
        VideoAdsFill fill = VideoAdsFill::Fill;
        if (!ads || !VideoAdsLocalMediation::ParseFill(text, fill)) return false;
        ads->SetFill(fill);
        // A new answer is asked for at once, as a player's next try would.
        ads->LoadRewardedVideo();
        ads->LoadInterstitial();
        return true;
    };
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
    auto* menu = context.scene.FindComponent<MainMenuScreen>(true);
    const ProgressionUi ui =
        ProgressionUiBuilder::Build(context.scene.Root(), *nav, *made, menu ? &menu->Object() : nullptr);
    ProvideState(context, *made, ui);
    if (ui.profile) BindProfileButton(context.scene, *ui.profile);
    if (ui.offer) BindSecondChanceVideo(context.scene, *ui.offer);
    if (GameModeFactory* modes = context.play ? context.play->gameModeFactory : nullptr) {
        if (made->lives) BindLifeCost(*modes, *made->lives);
        if (made->factory && ui.reward) BindWinRewards(context.scene.Root(), nav->popupsRoot, *modes, *made, ui);
    }
}

}  // namespace app
