/*
 * Scrolls by shifting the content's anchoredPosition; no offset is stored, it is read back from
 * the resolved layout each time. Drag events place the content relative to the press, LateUpdate
 * samples the speed during the drag, and Update spends that velocity after release. Drags, inertia
 * and the setters all pass through Clamp and then MoveContentTo, which raises scrollChanged.
 */
#include "engine/ui/ScrollArea.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiRoot.h"

namespace engine {

namespace {
constexpr float STOP_SPEED = 1.0f;  // canvas pixels per second
}

SceneObject& ScrollArea::Viewport() const {
    return viewport ? *viewport : Object();
}

Vec2 ScrollArea::ViewportSize() const {
    const UiRoot* root = UiRoot::Of(Object());
    if (!root) return {};
    const auto rect = root->LocalRect(Viewport());
    return rect ? Vec2{rect->width, rect->height} : Vec2{};
}

Vec2 ScrollArea::ContentSize() const {
    if (!content) return {};
    const Vec2 view = ViewportSize();
    const Rect rect = content->Layout().Resolve({0.0f, 0.0f, view.x, view.y});
    return {rect.width, rect.height};
}

// Content 300 high in a viewport of 200 can scroll 100. Smaller content gives 0, not a negative
// number, which keeps the bounds in Clamp in order.
Vec2 ScrollArea::MaxScroll() const {
    const Vec2 view = ViewportSize();
    const Vec2 size = ContentSize();
    return {std::max(0.0f, size.x - view.x), std::max(0.0f, size.y - view.y)};
}

Vec2 ScrollArea::ScrollPosition() const {
    if (!content) return {};
    const Vec2 view = ViewportSize();
    // The viewport's own top-left corner is 0 in the space the content lives in.
    const Rect rect = content->Layout().Resolve({0.0f, 0.0f, view.x, view.y});
    return {-rect.x, -rect.y};
}

// An axis that is switched off keeps its current position instead of being forced to 0.
Vec2 ScrollArea::Clamp(Vec2 position) const {
    const Vec2 max = MaxScroll();
    return {horizontal ? std::clamp(position.x, 0.0f, max.x) : ScrollPosition().x,
            vertical ? std::clamp(position.y, 0.0f, max.y) : ScrollPosition().y};
}

// Shifts by the difference, so whatever offset the anchors add stays intact: from 40 to 60,
// anchoredPosition.y drops by 20.
void ScrollArea::MoveContentTo(Vec2 position) {
    if (!content) return;
    const Vec2 now = ScrollPosition();
    content->Layout().anchoredPosition =
        content->Layout().anchoredPosition - Vec2{position.x - now.x, position.y - now.y};
    const Vec2 after = ScrollPosition();
    // Compares the position actually reached, so pushing against an end raises nothing. The
    // far-off initial lastRaised lets the first call through.
    if (after == lastRaised) return;
    lastRaised = after;
    scrollChanged.Raise(after);
}

void ScrollArea::SetScrollPosition(Vec2 position) {
    MoveContentTo(Clamp(position));
}

Vec2 ScrollArea::NormalizedPosition() const {
    const Vec2 max = MaxScroll();
    const Vec2 at = ScrollPosition();
    return {max.x > 0.0f ? at.x / max.x : 0.0f, max.y > 0.0f ? at.y / max.y : 0.0f};
}

void ScrollArea::SetNormalizedPosition(Vec2 normalized) {
    const Vec2 max = MaxScroll();
    SetScrollPosition({normalized.x * max.x, normalized.y * max.y});
}

void ScrollArea::OnPointerDown(const PointerEventData&) {
    // A finger on a moving list stops it, as on every phone.
    StopMovement();
}

void ScrollArea::OnBeginDrag(const PointerEventData& event) {
    if (!IsActiveAndEnabled()) return;
    dragging = true;
    velocity = {};
    dragStartScroll = ScrollPosition();
    // The threshold distance is not lost: the content follows from the press.
    lastFramePosition = dragStartScroll;
    OnDrag(event);
}

void ScrollArea::OnDrag(const PointerEventData& event) {
    if (!dragging) return;
    const Vec2 moved = event.position - event.pressPosition;
    // Counted from the drag's start, not frame by frame, so errors don't add up. From scroll 10, a
    // finger 30 pixels up (moved.y = -30) gives 40.
    Vec2 target = dragStartScroll - moved;
    if (!horizontal) target.x = ScrollPosition().x;
    if (!vertical) target.y = ScrollPosition().y;
    SetScrollPosition(target);
}

void ScrollArea::OnEndDrag(const PointerEventData&) {
    dragging = false;
    if (!inertia) velocity = {};
}

void ScrollArea::Update(float deltaTime) {
    if (dragging || deltaTime <= 0.0f) return;
    const Vec2 at = ScrollPosition();
    const Vec2 clamped = Clamp(at);
    // Content that shrank under the viewport moves back inside.
    if (!(clamped == at)) SetScrollPosition(clamped);
    if (velocity == Vec2{}) return;
    // The power makes the slowdown independent of frame rate: at 0.135, half a second keeps about
    // 0.37 of the speed however many frames it took.
    const float keep = std::pow(decelerationRate, deltaTime);
    velocity = velocity * keep;
    // Exponential decay never gets to zero by itself, so slow remains are cut off.
    if (std::fabs(velocity.x) < STOP_SPEED) velocity.x = 0.0f;
    if (std::fabs(velocity.y) < STOP_SPEED) velocity.y = 0.0f;
    const Vec2 wanted = ScrollPosition() + velocity * deltaTime;
    SetScrollPosition(wanted);
    const Vec2 reached = ScrollPosition();
    // Hitting an end stops the movement on that axis.
    if (std::fabs(reached.x - wanted.x) > 0.01f) velocity.x = 0.0f;
    if (std::fabs(reached.y - wanted.y) > 0.01f) velocity.y = 0.0f;
}

void ScrollArea::LateUpdate(float deltaTime) {
    if (!dragging || deltaTime <= 0.0f) return;
    const Vec2 at = ScrollPosition();
    const Vec2 frameVelocity = (at - lastFramePosition) * (1.0f / deltaTime);
    // Smooths jerky frames: at 0.02 s the blend is 0.2, so a steady 500 gives 100, then 180.
    // Holding the finger still pulls the velocity back towards zero before release.
    const float blend = std::min(1.0f, deltaTime * 10.0f);
    velocity = velocity + (frameVelocity - velocity) * blend;
    lastFramePosition = at;
}

void ScrollArea::OnDisable() {
    dragging = false;
    velocity = {};
}

}  // namespace engine
