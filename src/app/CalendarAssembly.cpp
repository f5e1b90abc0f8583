#include "app/CalendarAssembly.h"

#include <memory>

#include "calendar/CalendarSceneBuilder.h"
#include "calendar/CalendarSharedAssets.h"
#include "engine/core/Logger.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiRoot.h"
#include "shared/SharedAssetFactory.h"
#include "ui/FrontEndBuilder.h"
#include "ui/MainMenuScreen.h"

namespace app {

namespace {

constexpr const char* DAILY_CARD = "daily_card";
constexpr const char* DAILY_STATE = "daily";

}  // namespace

void CalendarAssembly::Build(GameContext& context) {
    CalendarSharedAssets::Register(SharedAssetFactory::Instance());
    FrontEnd* front = context.frontEnd ? context.frontEnd : context.scene.FindComponent<FrontEnd>(true);
    if (!front || !front->nav.screens || !front->nav.popups || !front->nav.popupsRoot) {
        engine::Logger::Error("[CalendarAssembly] No front end in the scene: the game has no daily calendar");
        return;
    }
    auto made = std::make_shared<CalendarObjects>(CalendarSceneBuilder::Build(context.canvas.Object(), front->nav));
    context.state.Provide(DAILY_STATE, [made] { return CalendarSceneBuilder::State(*made); });
    engine::SceneObject* card = front->menu ? front->menu->Object().Find(DAILY_CARD) : nullptr;
    if (card)
        CalendarSceneBuilder::DecorateMenuCard(*card, *made);
    else
        engine::Logger::Error("[CalendarAssembly] The menu has no daily card");
}

}  // namespace app
