#pragma once
// A one-line label of the game screen. Room is measured for English; longer
// languages (German, Russian) shrink to fit instead of spilling.
namespace engine {
class Label;
class SceneObject;
}  // namespace engine

class FittedLabel {
public:
    static engine::Label& Add(engine::SceneObject& parent, const char* name, float size, bool bold);
};
