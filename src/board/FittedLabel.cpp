#include "board/FittedLabel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"

engine::Label& FittedLabel::Add(engine::SceneObject& parent, const char* name, float size, bool bold) {
    auto& label = parent.AddChild(name).AddComponent<engine::Label>();
    label.fontSize = size;
    label.bold = bold;
    label.wrap = false;
    label.richText = false;
    label.shrinkToFit = true;
    label.minFontSize = size * 0.75f;
    return label;
}
