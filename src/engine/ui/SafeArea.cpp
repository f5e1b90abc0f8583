/*
 * Passes the canvas's insets on as stretch margins; a side switched off gets 0 and reaches the
 * edge.
 */
#include "engine/ui/SafeArea.h"

#include "engine/core/SceneObject.h"

namespace engine {

void SafeArea::Apply(const Insets& insets) {
    Object().Layout().Stretch(applyLeft ? insets.left : 0.0f, applyTop ? insets.top : 0.0f,
                              applyRight ? insets.right : 0.0f, applyBottom ? insets.bottom : 0.0f);
}

}  // namespace engine
