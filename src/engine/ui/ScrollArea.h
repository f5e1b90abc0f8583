#pragma once
// A viewport over a larger content rectangle, moved by dragging, with inertia
// and clamped to the content's ends. The content is a child of the viewport
// (by default the scroll area's own object); give it top-left anchors and a
// size, or a LineLayout with fitHeight so it grows with its rows.
//
// The scroll position is how far the content is scrolled: (0, 0) shows its
// top-left corner, positive values move it left / up.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"

namespace engine {

class SceneObject;

class ScrollArea : public Component,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    SceneObject* content = nullptr;
    SceneObject* viewport = nullptr;  // nullptr: this object
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    bool clipContent = true;

    // Raised with the new position whenever it changes (drag, inertia, set).
    Event<Vec2> scrollChanged;

    Vec2 ScrollPosition() const;
    void SetScrollPosition(Vec2 position);  // clamped
    Vec2 NormalizedPosition() const;        // 0..1 on each axis (0 = top / left)
    void SetNormalizedPosition(Vec2 normalized);
    Vec2 ContentSize() const;
    Vec2 ViewportSize() const;
    Vec2 MaxScroll() const;

    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 value) { velocity = value; }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void Update(float deltaTime) override;
    void LateUpdate(float deltaTime) override;
    void OnDisable() override;

private:
    SceneObject& Viewport() const;
    Vec2 Clamp(Vec2 position) const;
    void MoveContentTo(Vec2 position);

    Vec2 velocity;
    Vec2 dragStartScroll;
    Vec2 lastFramePosition;
    bool dragging = false;
    Vec2 lastRaised{-1e9f, -1e9f};
};

}  // namespace engine
