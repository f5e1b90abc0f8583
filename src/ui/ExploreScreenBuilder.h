#pragma once
// Builds the explore screen under `parent`: back, header, today's card with the variant's
// picture, name and rules, the fixed difficulty and mistake limit, and the play button
// (explore/card/play_button).
#include "engine/core/SceneObject.h"
#include "ui/NavigationRefs.h"

class ExploreScreen;

class ExploreScreenBuilder {
public:
    static ExploreScreen& Build(engine::SceneObject& parent, const NavigationRefs& nav);
};
