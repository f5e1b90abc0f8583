/*
 * Joins the daily calendar to the front end and the game context. Build registers the calendar's
 * shared assets, has CalendarSceneBuilder make the objects, then hangs the state field, the menu
 * card, gift payment and the play button on them. A reached gift goes from the screen's callback
 * to PayGift, which picks the reward line and hands it to a ResourcesClaim on the calendar screen.
 * Without a complete front end, Build stops after the asset registration.
 */
#include "app/CalendarAssembly.h"

#include <memory>

#include "calendar/CalendarPaths.h"
#include "calendar/CalendarSceneBuilder.h"
#include "calendar/CalendarScreenObj.h"
#include "calendar/CalendarSharedAssets.h"
#include "engine/core/Logger.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRoot.h"
#include "play/PlaySceneBuilder.h"
#include "progression/ResourceDataContainerSO.h"
#include "progression/ResourceFactory.h"
#include "progression/ResourcesClaim.h"
#include "progression/ResourcesPathProgression.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "shared/SharedAssetFactory.h"
#include "ui/FrontEndBuilder.h"
#include "ui/MainMenuScreen.h"

namespace app {

namespace {

constexpr const char* DAILY_CARD = "daily_card";
constexpr const char* DAILY_STATE = "daily";

// A gift of the month pays its reward line through the claim step, which
// stores it at once.
void PayGift(ResourcesClaim& claim, int giftIndex) {
    auto* rewards = SearchDataFromResourcesFolder::Get<ResourceDataContainerSO>(CalendarPaths::GIFT_REWARDS);
    if (!rewards) return;
    // Gifts and reward lines are matched by position: with 4 lines, indexes 0 to 3 pay, while -1
    // or 4 is logged and leaves the claim untouched.
    if (giftIndex < 0 || giftIndex >= static_cast<int>(rewards->resources.size())) {
        engine::Logger::Error("[CalendarAssembly] Gift ", giftIndex, " has no reward line; nothing is paid");
        return;
    }
    // The line has to be set first: OnClaimResources takes no argument and works on what the
    // component holds.
    claim.SetResources({rewards->resources[static_cast<std::size_t>(giftIndex)]});
    claim.OnClaimResources();
}

// The calendar's play button plays the chosen day through the daily mode's
// own request. A daily game goes home to the calendar (its mode's home
// screen), where a won day's animation plays.
void WirePlay(const CalendarObjects& made) {
    if (made.playButton)
        made.playButton->onClick.Bind([] { PlaySceneBuilder::RequestGame(GameModeName::Daily, 0); });
}

}  // namespace

void CalendarAssembly::Build(GameContext& context) {
    CalendarSharedAssets::Register(SharedAssetFactory::Instance());
    FrontEnd* front = context.frontEnd ? context.frontEnd : context.scene.FindComponent<FrontEnd>(true);
    if (!front || !front->nav.screens || !front->nav.popups || !front->nav.popupsRoot) {
        engine::Logger::Error("[CalendarAssembly] No front end in the scene: the game has no daily calendar");
        return;
    }
    // Shared, because the state callback below needs the objects after Build has returned.
    auto made =
        std::make_shared<CalendarObjects>(CalendarSceneBuilder::Build(context.canvas.Object(), front->nav));
    context.state.Provide(DAILY_STATE, [made] { return CalendarSceneBuilder::State(*made); });
    engine::SceneObject* card = front->menu ? front->menu->Object().Find(DAILY_CARD) : nullptr;
    if (card)
        CalendarSceneBuilder::DecorateMenuCard(*card, *made);
    else
        engine::Logger::Error("[CalendarAssembly] The menu has no daily card");
    // The claim sits on the calendar screen's own object, so the reference captured by
    // onGiftReached stays valid as long as that object does.
    auto& claim = made->screen->Object().AddComponent<ResourcesClaim>();
    claim.resourceFactory =
        SearchDataFromResourcesFolder::Get<ResourceFactory>(ResourcesPathProgression::RESOURCE_FACTORY);
    made->screen->onGiftReached = [&claim](int giftIndex, int) { PayGift(claim, giftIndex); };
    WirePlay(*made);
}

}  // namespace app
