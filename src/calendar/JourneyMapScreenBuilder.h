#pragma once
// Builds the journey map screen ("journey") under a parent: the header with
// the way back and the levels done, the card under it where the player's
// counters go (filled by the scene, which pays the bonus into them), the map
// of packs, the note that every level is done and, on top, the layer the
// reward's pieces fly in. The map's nodes raise the journey's play request;
// with a journey mode, a won bonus level's reward is handed out on the way
// back.
//
// Objects: "journey/back_button", "journey/progress", "journey/counters_card",
// "journey/map" (the list; nodes at "journey/map/content/node_N"),
// "journey/every_level_done", "journey/reward_flight".
#include "ui/NavigationRefs.h"

namespace engine {
class SceneObject;
}
class GameMode;
class JourneyMapScreen;

class JourneyMapScreenBuilder {
public:
    static constexpr float HEADER_BOTTOM = 216.0f;
    // The counters' card: a strip of ResourceCounterStrip::HEIGHT in a 12 px frame.
    static constexpr float COUNTERS_CARD_X = 36.0f;
    static constexpr float COUNTERS_CARD_WIDTH = 1008.0f;
    static constexpr float COUNTERS_PADDING = 12.0f;
    static constexpr float COUNTERS_CARD_HEIGHT = 144.0f;
    static constexpr float MAP_TOP = HEADER_BOTTOM + COUNTERS_CARD_HEIGHT + 24.0f;

    // `mode` is the journey mode, or null (the map then only shows the road).
    static JourneyMapScreen& Build(engine::SceneObject& parent, const NavigationRefs& nav, GameMode* mode);
};
