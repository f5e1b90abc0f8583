#include "board/FittedLabel.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "ui/UiKit.h"

engine::Label& FittedLabel::Add(engine::SceneObject& parent, const char* name, float size, bool bold) {
    auto& label = parent.AddChild(name).AddComponent<engine::Label>();
    label.fontSize = size;
    label.bold = bold;
    label.wrap = false;
    label.richText = false;
    label.shrinkToFit = true;
    // A quarter smaller at most, and never under the caption size of the type scale.
    label.minFontSize = std::min(size, std::max(UiKit::CAPTION, size * 0.75f));
    return label;
}
