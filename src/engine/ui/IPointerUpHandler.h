#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by components that react to pointer input; the canvas sends the
// event to every enabled handler on the first object at or above the hit one
// that has any.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

}  // namespace engine
