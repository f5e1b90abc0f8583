/*
 * Connects the duel mode to the player's profile, the rewards and the screens. The helpers at the
 * top are handed over as plain functions, so identity, experience and difficulty names are looked
 * up when the duel asks for them, not when the scene is built. Build first finds the front end,
 * the battle mode, the game screen and the mode factory, and gives up with an error if one is
 * missing. It then fills in the mode's services, has DuelSceneBuilder make the views and publishes
 * their state.
 */
#include "app/DuelAssembly.h"

#include <functional>
#include <memory>

#include "board/GameScreenView.h"
#include "duel/BattleDuelMode.h"
#include "duel/DuelSceneBuilder.h"
#include "duel/DuelScreenView.h"
#include "engine/core/Logger.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiRoot.h"
#include "play/GameModeFactory.h"
#include "play/PlaySceneBuilder.h"
#include "progression/CalculatorExpGained.h"
#include "progression/MyUserDataSO.h"
#include "progression/MyUserLevelResouce.h"
#include "progression/ResourceDataContainerSO.h"
#include "progression/ResourceFactory.h"
#include "progression/ResourcesClaim.h"
#include "progression/ResourcesPathProgression.h"
#include "puzzle/ClassicModeDifficultDataContainerSO.h"
#include "shared/FloatVariableSO.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "statistics/StatisticsContainer.h"
#include "ui/FrontEndBuilder.h"
#include "ui/LocalizedStrings.h"
#include "ui/UIScreen.h"
#include "ui/UIScreenContainer.h"

namespace app {

namespace {

constexpr const char* DIFFICULTY_EXPERIENCE = "SharedAsset/variables/resources/var_resources_claim_win_game";

ResourceFactory* Resources() {
    return SearchDataFromResourcesFolder::Get<ResourceFactory>(ResourcesPathProgression::RESOURCE_FACTORY);
}

// The player as the profile stores them, at their player level; before the
// profile has loaded (or without one) the player is "You" at level 1.
DuelIdentity PlayerIdentity() {
    // Starts from the defaults and overwrites what can be found. A profile with an empty name
    // keeps the localized default text but still supplies its avatar index.
    DuelIdentity identity{LocalizedStrings::Text("duel_you"), 0, 1};
    if (auto* me = SearchDataFromResourcesFolder::Get<MyUserDataSO>(ResourcesPathProgression::MY_USER_DATA)) {
        const UserData data = me->GetValue();
        if (!data.nameDisplay.empty()) identity.nameDisplay = data.nameDisplay;
        identity.avatarIndex = data.avatarIndex;
    }
    ResourceFactory* factory = Resources();
    // The cast gives null when the experience resource is absent or of another type, and the level
    // then stays 1.
    auto* level = factory ? dynamic_cast<MyUserLevelResouce*>(factory->FindResource(ResourceId::Exp_Gained)) : nullptr;
    if (level) identity.level = level->Level();
    return identity;
}

// The player level's calculator: the difficulty's base experience with the
// tier's experience-rate benefit and the duel's own bonus rate.
int DuelExperience(int difficulty, float increaseRate) {
    // A fresh calculator for each call picks up the table and rate as they are at that moment.
    // Without the table, its difficulty list stays as constructed.
    CalculatorExpGained calculator;
    if (auto* table = SearchDataFromResourcesFolder::Get<ResourceDataContainerSO>(DIFFICULTY_EXPERIENCE))
        calculator.difficultModeExpGained = table->resources;
    calculator.rateExpGainedLevelRank =
        SearchDataFromResourcesFolder::Get<FloatVariableSO>(ResourcesPathProgression::RATE_EXP_GAINED_LEVEL_RANK);
    return calculator.Calculator(difficulty, increaseRate);
}

// An unknown difficulty gives an empty string, not an error.
std::string DifficultyName(int difficulty) {
    auto* difficulties = SearchDataFromResourcesFolder::Get<ClassicModeDifficultDataContainerSO>(
        ClassicModeDifficultDataContainerSO::PATH);
    auto* entry = difficulties ? difficulties->Search(difficulty) : nullptr;
    return entry ? entry->LocalizedName() : std::string();
}

}  // namespace

void DuelAssembly::Build(GameContext& context) {
    FrontEnd* front = context.frontEnd ? context.frontEnd : context.scene.FindComponent<FrontEnd>(true);
    // Null when there is no play system, no battle mode, or a mode of another class; the check
    // below treats these alike.
    auto* mode = context.play ? dynamic_cast<BattleDuelMode*>(context.play->Mode(GameModeName::Battle)) : nullptr;
    auto* gameScreen = context.scene.FindComponent<GameScreenView>(true);
    // The order of the tests matters: context.play is dereferenced last, and only once mode is
    // known to be non-null, which implies that context.play is set.
    if (!front || !front->nav.popupsRoot || !mode || !gameScreen || !context.play->gameModeFactory) {
        engine::Logger::Error("[DuelAssembly] The duel needs the front end, its mode and the game screen");
        return;
    }
    mode->searchStatisticsData = context.scene.FindComponent<StatisticsContainer>(true);
    mode->rewards.calculatorExpGained = &DuelExperience;
    // The claim gets its own object under the scene root, so the address passed in the services
    // does not depend on a local of Build.
    auto& claim = context.scene.Root().AddChild("duel_rewards").AddComponent<ResourcesClaim>();
    claim.resourceFactory = Resources();
    DuelServices services{&PlayerIdentity, &claim, &DifficultyName};
    // Shared ownership lets the state callback below keep using the duel's objects after Build
    // returns.
    auto duel = std::make_shared<DuelObjects>(DuelSceneBuilder::Build(
        *mode, *context.play->gameModeFactory, *gameScreen, context.canvas.Object(), front->nav, services));
    // Below the popups, like every screen.
    duel->screen->Object().SetSiblingIndex(front->nav.popupsRoot->SiblingIndex());
    context.state.Provide(STATE_FIELD, [duel] { return DuelSceneBuilder::State(*duel); });
}

}  // namespace app
