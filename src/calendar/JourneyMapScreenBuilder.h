#pragma once
// Builds the journey map screen ("journey") under a parent: the header with
// the way back and the levels done, the map of packs and the note that every
// level is done. The map's nodes raise the journey's play request; with a
// journey mode, a won bonus level's reward is handed out on the way back.
//
// Objects: "journey/back_button", "journey/progress", "journey/map" (the
// list; nodes at "journey/map/content/node_N"), "journey/every_level_done".
#include "ui/NavigationRefs.h"

namespace engine {
class SceneObject;
}
class GameMode;
class JourneyMapScreen;

class JourneyMapScreenBuilder {
public:
    static constexpr float MAP_TOP = 216.0f;

    // `mode` is the journey mode, or null (the map then only shows the road).
    static JourneyMapScreen& Build(engine::SceneObject& parent, const NavigationRefs& nav, GameMode* mode);
};
