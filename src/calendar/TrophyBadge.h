#pragma once
// A month's trophy as the calendar and the trophy room draw it: the picture
// on a round disc, lit in the accent when earned, grey under a small lock
// while it is not.
#include <string>

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

struct TrophyBadge {
    engine::SceneObject* disc = nullptr;
    engine::Image* picture = nullptr;
    engine::SceneObject* lock = nullptr;

    // Builds the badge as `name` under parent, a disc of `size` at (x, y).
    static TrophyBadge Build(engine::SceneObject& parent, const std::string& name, float x, float y,
                             float size);
    // The month's picture (0 = January), earned or not.
    void Show(int monthIndex, bool earned) const;
};
