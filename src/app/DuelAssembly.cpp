#include "app/DuelAssembly.h"

#include <cmath>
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
#include "progression/Resource.h"
#include "progression/ResourceDataContainerSO.h"
#include "progression/ResourceFactory.h"
#include "progression/ResourcesPathProgression.h"
#include "puzzle/ClassicModeDifficultDataContainerSO.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "statistics/StatisticsContainer.h"
#include "ui/FrontEndBuilder.h"
#include "ui/LocalizedStrings.h"
#include "ui/UIScreen.h"
#include "ui/UIScreenContainer.h"

namespace app {

namespace {

constexpr const char* DIFFICULTY_EXPERIENCE = "SharedAsset/variables/resources/var_resources_claim_win_game";

// Until the profile and the player level are in the game, the player is
// "You" at level 1.
DuelIdentity PlayerIdentity() {
    return DuelIdentity{LocalizedStrings::Text("duel_you"), 0, 1};
}

// The experience of a difficulty, raised by the duel's bonus rate
// (rounded to the nearest, halves to even), at least 1.
int DuelExperience(int difficulty, float increaseRate) {
    auto* table = SearchDataFromResourcesFolder::Get<ResourceDataContainerSO>(DIFFICULTY_EXPERIENCE);
    const ResourceData* line = table ? table->At(difficulty) : nullptr;
    if (!line) return 1;
    const float base = static_cast<float>(line->amount);
    const int result = line->amount + static_cast<int>(std::nearbyint(base * increaseRate));
    return result > 1 ? result : 1;
}

// Each line goes to its resource; a line whose resource is unknown is
// reported by the registry and skipped.
void ClaimRewards(const std::vector<ResourceData>& rewards) {
    auto* factory = SearchDataFromResourcesFolder::Get<ResourceFactory>(ResourcesPathProgression::RESOURCE_FACTORY);
    if (!factory) {
        engine::Logger::Error("[DuelAssembly] No resource registry: the duel's rewards cannot be claimed");
        return;
    }
    for (const ResourceData& line : rewards)
        if (Resource* resource = factory->SearchResource(line.resourceId)) resource->UpdateResource(line.amount);
}

std::string DifficultyName(int difficulty) {
    auto* difficulties = SearchDataFromResourcesFolder::Get<ClassicModeDifficultDataContainerSO>(
        ClassicModeDifficultDataContainerSO::PATH);
    auto* entry = difficulties ? difficulties->Search(difficulty) : nullptr;
    return entry ? entry->LocalizedName() : std::string();
}

}  // namespace

void DuelAssembly::Build(GameContext& context) {
    FrontEnd* front = context.frontEnd ? context.frontEnd : context.scene.FindComponent<FrontEnd>(true);
    auto* mode = context.play ? dynamic_cast<BattleDuelMode*>(context.play->Mode(GameModeName::Battle)) : nullptr;
    auto* gameScreen = context.scene.FindComponent<GameScreenView>(true);
    if (!front || !front->nav.popupsRoot || !mode || !gameScreen || !context.play->gameModeFactory) {
        engine::Logger::Error("[DuelAssembly] The duel needs the front end, its mode and the game screen");
        return;
    }
    mode->searchStatisticsData = context.scene.FindComponent<StatisticsContainer>(true);
    mode->rewards.calculatorExpGained = &DuelExperience;
    DuelServices services{&PlayerIdentity, &ClaimRewards, &DifficultyName};
    auto duel = std::make_shared<DuelObjects>(DuelSceneBuilder::Build(
        *mode, *context.play->gameModeFactory, *gameScreen, context.canvas.Object(), front->nav, services));
    // Below the popups, like every screen.
    duel->screen->Object().SetSiblingIndex(front->nav.popupsRoot->SiblingIndex());
    context.state.Provide(STATE_FIELD, [duel] { return DuelSceneBuilder::State(*duel); });
}

}  // namespace app
