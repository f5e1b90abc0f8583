#pragma once
// The templates of the board's pools: what one cell view, one note label,
// one hint light and one completion wave are made of.
namespace engine {
class SceneObject;
}

class BoardViewTemplates {
public:
    static void BuildCell(engine::SceneObject& cell);
    static void BuildNoteLabel(engine::SceneObject& note);
    static void BuildHintEffect(engine::SceneObject& effect);
    static void BuildWave(engine::SceneObject& wave);

private:
    static void BuildLines(engine::SceneObject& cell);
};
