/*
 * Builds the journey map screen, places it among its siblings, connects its bonus payment and
 * publishes its state. Without the screens container or the popups root nothing is built; a
 * missing journey mode or counters card is only logged and the map still appears in the scene. The
 * state provider keeps a reference to the screen and reads it anew for each report, so the screen
 * must live as long as the report is asked.
 */
#include "app/JourneyMapAssembly.h"

#include "calendar/JourneyMapScreen.h"
#include "calendar/JourneyMapScreenBuilder.h"
#include "calendar/JourneyPackContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiRoot.h"
#include "play/GameModeName.h"
#include "play/JourneyRoad.h"
#include "play/PlaySceneBuilder.h"
#include "progression/Resource.h"
#include "progression/ResourceFactory.h"
#include "progression/ResourceSplitAmountAnimation.h"
#include "progression/ResourcesClaim.h"
#include "progression/ResourcesPathProgression.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "ui/FrontEndBuilder.h"
#include "ui/ResourceCounterStrip.h"

namespace app {

namespace {

// The bonus of a won bonus level goes through the claim step: stored whole
// when the box opens, its pieces flying into the counters under the header.
void PayBonusThroughClaim(JourneyMapScreen& screen) {
    auto* factory =
        SearchDataFromResourcesFolder::Get<ResourceFactory>(ResourcesPathProgression::RESOURCE_FACTORY);
    // Checked before anything is added, so a failure leaves the screen with neither a strip nor a
    // claim component.
    if (!factory || !screen.countersArea || !screen.flightLayer) {
        engine::Logger::Error(
            "[JourneyMapAssembly] No resources or no counters card: the bonus is paid without its flight");
        return;
    }
    using Builder = JourneyMapScreenBuilder;
    // The width is the card's less the padding on both sides: a card of 300 with a padding of 10
    // would leave 280.
    ResourceCounterStrip& strip = ResourceCounterStrip::Build(
        *screen.countersArea, "counters", Builder::COUNTERS_PADDING, Builder::COUNTERS_PADDING,
        Builder::COUNTERS_CARD_WIDTH - 2.0f * Builder::COUNTERS_PADDING, *factory, *screen.flightLayer);
    auto& claim = screen.Object().AddComponent<ResourcesClaim>();
    // The claim and the strip share one factory, so what is paid and what is counted are the same
    // resources.
    claim.resourceFactory = factory;
    screen.PayBonusThrough(claim, strip);
}

// A missing strip gives 0 and a missing flight adds nothing. With 2 level pieces, 3 hint pieces
// and no life flight the sum is 5.
int PiecesInFlight(const ResourceCounterStrip* strip) {
    if (!strip) return 0;
    int pieces = 0;
    for (const ResourceSplitAmountAnimation* flight :
         {strip->levelFlight, strip->hintFlight, strip->lifeFlight})
        if (flight) pieces += flight->PiecesInFlight();
    return pieces;
}

// What the counters under the header show while pieces are still on their way.
nlohmann::ordered_json CountersShown() {
    auto* factory =
        SearchDataFromResourcesFolder::Get<ResourceFactory>(ResourcesPathProgression::RESOURCE_FACTORY);
    // A missing factory or hint resource is reported as 0, the same as a counter that shows 0.
    const Resource* hints = factory ? factory->FindResource(ResourceId::Hint) : nullptr;
    return {{"hints", hints ? hints->DisplayedValue() : 0}};
}

}  // namespace

void JourneyMapAssembly::Build(GameContext& context) {
    FrontEnd* front = context.frontEnd ? context.frontEnd : context.scene.FindComponent<FrontEnd>(true);
    if (!front || !front->nav.screens || !front->nav.popupsRoot) {
        engine::Logger::Error("[JourneyMapAssembly] No front end in the scene: the journey has no map");
        return;
    }
    GameMode* mode = context.play ? context.play->Mode(GameModeName::Journey) : nullptr;
    // Not a reason to stop: the builder is handed the null mode and the map is still built.
    if (!mode) engine::Logger::Error("[JourneyMapAssembly] No journey mode: the map's nodes start nothing");
    JourneyMapScreen& screen = JourneyMapScreenBuilder::Build(context.canvas.Object(), front->nav, mode);
    // Popups stay above the map.
    screen.Object().SetSiblingIndex(front->nav.popupsRoot->SiblingIndex());
    PayBonusThroughClaim(screen);
    // The capture refers to the screen object itself, not to the local name, so it stays valid
    // after Build returns.
    context.state.Provide(JOURNEY_FIELD, [&screen] {
        nlohmann::ordered_json state = State(screen.container);
        state["everyLevelDoneShown"] = screen.everyLevelDone && screen.everyLevelDone->ActiveInHierarchy();
        state["piecesInFlight"] = PiecesInFlight(screen.counters);
        state["rewardNoteShown"] = screen.ShowsRewardNote();
        state["countersShown"] = CountersShown();
        return state;
    });
}

// {"currentIndex": 4, "bonusObtained": [3]}: the road as the map reads it
// (the state line adds whether the map says every level is done).
nlohmann::ordered_json JourneyMapAssembly::State(const JourneyPackContainer& road) {
    // Starting from an explicit array makes the field [] when no bonus was obtained; a default
    // JSON value would be null.
    nlohmann::ordered_json bonus = nlohmann::ordered_json::array();
    // Levels count from 1 here, while IsBonusObtained takes an index from 0: level 3 is asked for
    // as 2 and listed as 3.
    for (int level = 1; level <= road.Road().TotalNodes(); ++level)
        if (road.Road().IsBonusLevel(level) && JourneyRoad::IsBonusObtained(level - 1)) bonus.push_back(level);
    return {{"currentIndex", road.CurrentIndex()}, {"bonusObtained", bonus}};
}

}  // namespace app
