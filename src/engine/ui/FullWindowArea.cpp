/*
 * Turns the overhang into negative stretch margins, so the object outgrows its parent.
 */
#include "engine/ui/FullWindowArea.h"

#include "engine/core/SceneObject.h"

namespace engine {

void FullWindowArea::Apply(const Insets& overhang) {
    Object().Layout().Stretch(-overhang.left, -overhang.top, -overhang.right, -overhang.bottom);
}

}  // namespace engine
