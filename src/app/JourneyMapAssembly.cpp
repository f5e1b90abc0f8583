#include "app/JourneyMapAssembly.h"

#include "calendar/JourneyMapScreen.h"
#include "calendar/JourneyMapScreenBuilder.h"
#include "engine/core/Logger.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiRoot.h"
#include "play/GameModeName.h"
#include "play/PlaySceneBuilder.h"
#include "ui/FrontEndBuilder.h"

namespace app {

void JourneyMapAssembly::Build(GameContext& context) {
    FrontEnd* front = context.frontEnd ? context.frontEnd : context.scene.FindComponent<FrontEnd>(true);
    if (!front || !front->nav.screens || !front->nav.popupsRoot) {
        engine::Logger::Error("[JourneyMapAssembly] No front end in the scene: the journey has no map");
        return;
    }
    GameMode* mode = context.play ? context.play->Mode(GameModeName::Journey) : nullptr;
    if (!mode) engine::Logger::Error("[JourneyMapAssembly] No journey mode: the map's nodes start nothing");
    JourneyMapScreen& screen = JourneyMapScreenBuilder::Build(context.canvas.Object(), front->nav, mode);
    // Popups stay above the map.
    screen.Object().SetSiblingIndex(front->nav.popupsRoot->SiblingIndex());
}

}  // namespace app
