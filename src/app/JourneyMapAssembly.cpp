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
    context.state.Provide(JOURNEY_FIELD, [&screen] {
        nlohmann::ordered_json state = State(screen.container);
        state["everyLevelDoneShown"] = screen.everyLevelDone && screen.everyLevelDone->ActiveInHierarchy();
        return state;
    });
}

// {"currentIndex": 4, "bonusObtained": [3]}: the road as the map reads it
// (the state line adds whether the map says every level is done).
nlohmann::ordered_json JourneyMapAssembly::State(const JourneyPackContainer& road) {
    nlohmann::ordered_json bonus = nlohmann::ordered_json::array();
    for (int level = 1; level <= road.Road().TotalNodes(); ++level)
        if (road.Road().IsBonusLevel(level) && JourneyRoad::IsBonusObtained(level - 1)) bonus.push_back(level);
    return {{"currentIndex", road.CurrentIndex()}, {"bonusObtained", bonus}};
}

}  // namespace app
