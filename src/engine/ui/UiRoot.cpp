/*
 * Lays out the object tree under the canvas root, draws it and turns pointer, key and text events
 * into handler calls. UpdateLayout flattens the active tree into nodes, parents before children,
 * with rectangles, opacity, input flags and clip already combined from the ancestors. Draw and
 * VisualSignature walk that list forwards, hit testing walks it backwards, and both use the same
 * rectangles. Draw, VisualSignature and the rectangle queries rely on the last UpdateLayout, while
 * ObjectAt makes a new one. A press stores its targets in PointerDown, and PointerMove, PointerUp
 * and PointerCancel work on them until ResetPress.
 */
#include "engine/ui/UiRoot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FullWindowArea.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridCellSizeFitter.h"
#include "engine/ui/ITextInputHandler.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/IRenderer.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScreenScaler.h"
#include "engine/ui/ScrollArea.h"

namespace engine {

namespace {

// No first rectangle means no limit. Spans 0..100 and 80..130 give 80..100. Rectangles that don't
// meet give one of zero size, not an empty optional, which would mean "unclipped" and show
// everything.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    const float left = std::max(a->x, b.x);
    const float top = std::max(a->y, b.y);
    const float right = std::min(a->x + a->width, b.x + b.width);
    const float bottom = std::min(a->y + a->height, b.y + b.height);
    return Rect{left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

template <class Handler>
bool HasHandler(const SceneObject& object) {
    for (const auto& component : object.Components())
        if (component->Enabled() && dynamic_cast<Handler*>(component.get())) return true;
    return false;
}

// A press handler that is also a drag handler (a scroll area stopping its
// inertia) does not make its object a tap target.
bool HasTapHandler(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) continue;
        Component* c = component.get();
        // A component that handles release or click makes the object a tap target even if it also
        // handles drags; the exception below is for press handlers alone.
        if (dynamic_cast<IPointerClickHandler*>(c) || dynamic_cast<IPointerUpHandler*>(c)) return true;
        if (dynamic_cast<IPointerDownHandler*>(c) && !dynamic_cast<IDragHandler*>(c)) return true;
    }
    return false;
}

bool HasAnyPointerHandler(const SceneObject& object) {
    return HasTapHandler(object) || HasHandler<IDragHandler>(object) || HasHandler<IBeginDragHandler>(object);
}

// Every enabled handler of the kind on the object gets the event.
template <class Handler, class Call>
void Send(SceneObject* object, Call call) {
    if (!object) return;
    // Gathered before the first call, so that a handler adding a component doesn't disturb the
    // walk over the list.
    std::vector<Handler*> handlers;
    for (const auto& component : object->Components())
        if (component->Enabled())
            if (auto* handler = dynamic_cast<Handler*>(component.get())) handlers.push_back(handler);
    for (auto* handler : handlers) call(*handler);
}

// The running hash is shifted into each step, so the order of the values matters as well as the
// values.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    return hash ^ (value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2));
}

// Rounds to 1/64, so tiny jitter doesn't count as a change: 10.0 and 10.005 both give 640, while
// 10.02 gives 641.
std::uint64_t MixFloat(std::uint64_t hash, float value) {
    return Mix(hash, static_cast<std::uint64_t>(std::llround(value * 64.0f)));
}

}  // namespace

// The nearest root at or above the object wins; an object outside any root gets the current
// scene's.
UiRoot* UiRoot::Of(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent())
        if (auto* root = at->GetComponent<UiRoot>()) return root;
    return Current();
}

UiRoot* UiRoot::Current() {
    Scene* scene = Scene::Current();
    return scene ? scene->FindComponent<UiRoot>() : nullptr;
}

void UiRoot::SetWindowSize(Vec2 pixels) {
    // An unchanged size must not force a redraw. A new one takes effect with the next
    // UpdateLayout.
    if (pixels == windowSize) return;
    windowSize = pixels;
    forceRedraw = true;
}

void UiRoot::SetSafeAreaPixels(const Insets& insets) {
    if (insets == windowInsets) return;
    windowInsets = insets;
    forceRedraw = true;
}

// Layout.

void UiRoot::UpdateLayout() {
    Vec2 reference = CanvasMapping::REFERENCE_SIZE;
    CanvasScaleMode mode = CanvasScaleMode::Fit;
    if (const auto* scaler = Object().GetComponent<ScreenScaler>()) {
        reference = scaler->referenceResolution;
        mode = scaler->mode;
    }
    mapping = CanvasMapping::Compute(windowSize, reference, mode);
    safeInsets = mapping.SafeInsets(windowSize, windowInsets);

    nodes.clear();
    nodeIndex.clear();
    const Rect canvas{0.0f, 0.0f, mapping.canvasSize.x, mapping.canvasSize.y};
    LayoutNode(Object(), canvas, Transform{}, GroupState{}, std::nullopt);
}

// Tells how far the window reaches past each edge of the parent, in the parent's own units. With
// the window's left edge at -100, the parent's at 0 and a scale of 2, the left value is 50. It is
// negative where the parent sticks out of the window.
Insets UiRoot::WindowOverhang(const Rect& parentLocal, const Transform& parentTransform) const {
    const Rect window = mapping.WindowRect(windowSize);
    const Vec2 topLeft = parentTransform.Apply({parentLocal.x, parentLocal.y});
    const Vec2 bottomRight =
        parentTransform.Apply({parentLocal.x + parentLocal.width, parentLocal.y + parentLocal.height});
    const Vec2 scale = parentTransform.scale;
    // There is no meaningful answer for a collapsed parent, and a zero scale would divide by zero
    // below.
    if (scale.x <= 0.0f || scale.y <= 0.0f) return {};
    return {(topLeft.x - window.x) / scale.x, (topLeft.y - window.y) / scale.y,
            (window.x + window.width - bottomRight.x) / scale.x,
            (window.y + window.height - bottomRight.y) / scale.y};
}

// Has to run before the object's rectangle is resolved, since it changes the RectTransform that
// Resolve reads.
void UiRoot::ApplyLayoutControllers(SceneObject& object, const Rect& parentLocal,
                                    const Transform& parentTransform) {
    if (auto* safe = object.GetComponent<SafeArea>(); safe && safe->Enabled()) safe->Apply(safeInsets);
    if (auto* full = object.GetComponent<FullWindowArea>(); full && full->Enabled())
        full->Apply(WindowOverhang(parentLocal, parentTransform));
    auto* group = object.GetComponent<LayoutGroup>();
    if (!group || !group->Enabled() || !(group->fitWidth || group->fitHeight)) return;
    RectTransform& layout = object.Layout();
    const Vec2 preferred = group->PreferredSize();
    // Stretched anchors already supply part of the size, so sizeDelta holds only the difference:
    // preferred 300 in a parent of 400 with anchors 0 and 1 gives -100. With both anchors at the
    // same place it is the preferred size itself.
    if (group->fitWidth)
        layout.sizeDelta.x = preferred.x - (layout.anchorMax.x - layout.anchorMin.x) * parentLocal.width;
    if (group->fitHeight)
        layout.sizeDelta.y = preferred.y - (layout.anchorMax.y - layout.anchorMin.y) * parentLocal.height;
}

// Adds one node for the object and then its whole subtree. The transform, group state and clip are
// handed down by value or const reference, so what one branch changes doesn't leak into its
// siblings.
void UiRoot::LayoutNode(SceneObject& object, const Rect& parentLocal, const Transform& parentTransform,
                        const GroupState& parentGroup, const std::optional<Rect>& clip) {
    // Nothing below an inactive object gets a node either, so that subtree isn't drawn, can't be
    // hit and fails IsAlive.
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    const bool isRoot = &object == &Object();

    Node node;
    node.object = &object;
    Transform transform = parentTransform;
    // The root fills the canvas; its own RectTransform is not consulted.
    if (isRoot) {
        node.localRect = parentLocal;
    } else {
        ApplyLayoutControllers(object, parentLocal, parentTransform);
        const RectTransform& layout = object.Layout();
        node.localRect = layout.Resolve(parentLocal);
        Vec2 scale = layout.scale;
        if (const auto* button = object.GetComponent<Button>()) scale = scale * button->VisualScale();
        // Scale turns about the pivot; the children live in the same space.
        const Vec2 pivot{node.localRect.x + layout.pivot.x * node.localRect.width,
                         node.localRect.y + layout.pivot.y * node.localRect.height};
        // Shifting by pivot · (1 - scale) keeps the pivot in place. With the pivot at 100 and
        // scale 0.5 the shift is 50, so 100 stays at 100 and 60 moves to 80.
        transform.offset = parentTransform.Apply({pivot.x * (1.0f - scale.x), pivot.y * (1.0f - scale.y)});
        transform.scale = {parentTransform.scale.x * scale.x, parentTransform.scale.y * scale.y};
        // Rotation goes only to this object's own drawing. worldRect stays upright, so hits and
        // clipping ignore the angle, and children don't inherit it.
        node.rotation = layout.rotation;
    }
    const Vec2 topLeft = transform.Apply({node.localRect.x, node.localRect.y});
    node.worldRect = {topLeft.x, topLeft.y, node.localRect.width * transform.scale.x,
                      node.localRect.height * transform.scale.y};
    node.worldScale = transform.scale;

    // Opacities multiply on the way down, 0.5 inside 0.5 giving 0.25. An interactable or raycast
    // flag switched off above stays off below, unless a group ignores its parents and begins again
    // from the defaults.
    GroupState group = parentGroup;
    if (const auto* canvasGroup = object.GetComponent<CanvasGroup>(); canvasGroup && canvasGroup->Enabled()) {
        if (canvasGroup->ignoreParentGroups) group = GroupState{};
        group.alpha *= std::clamp(canvasGroup->alpha, 0.0f, 1.0f);
        group.interactable = group.interactable && canvasGroup->interactable;
        group.raycastable = group.raycastable && canvasGroup->blocksRaycasts;
    }
    // Changes the inherited alpha, so a label inside the button fades with it.
    if (const auto* button = object.GetComponent<Button>(); button && button->Enabled())
        group.alpha *= button->VisualAlpha();
    node.alpha = group.alpha;
    node.interactable = group.interactable;
    node.raycastable = group.raycastable;
    node.clip = clip;

    // Must come after this object's size is known and before the children are visited, so that
    // they are resolved in this same pass with what Arrange has set. The cell size is fitted first
    // because Arrange works on the grid.
    if (auto* layoutGroup = object.GetComponent<LayoutGroup>(); layoutGroup && layoutGroup->Enabled()) {
        const Vec2 size{node.localRect.width, node.localRect.height};
        if (auto* grid = dynamic_cast<GridLayout*>(layoutGroup))
            if (auto* fitter = object.GetComponent<GridCellSizeFitter>(); fitter && fitter->Enabled())
                fitter->Fit(*grid, size);
        layoutGroup->Arrange(size);
    }

    // An object's own clip limits its children, not itself. Nested clips are intersected, so a
    // child can't show outside any outer one.
    std::optional<Rect> childClip = clip;
    const auto* scroll = object.GetComponent<ScrollArea>();
    if (object.GetComponent<RectClip>() || (scroll && scroll->clipContent))
        childClip = Intersect(clip, node.worldRect);

    // An index and not a reference, because the recursion appends to nodes and may move them in
    // memory.
    const std::size_t index = nodes.size();
    nodeIndex[&object] = index;
    nodes.push_back(node);
    // The children are placed inside this object's own rectangle, in its space.
    const Rect childParent = node.localRect;
    std::vector<SceneObject*> children;
    children.reserve(object.ChildCount());
    for (const auto& child : object.Children()) children.push_back(child.get());
    for (SceneObject* child : children) LayoutNode(*child, childParent, transform, group, childClip);
    // One past the last descendant: a node at 3 with two leaf children at 4 and 5 gets 6. Draw and
    // VisualSignature jump there to skip a subtree.
    nodes[index].subtreeEnd = nodes.size();
}

// The pointer is good only until the next UpdateLayout. Null means that the last layout didn't
// visit the object.
const UiRoot::Node* UiRoot::FindNode(const SceneObject& object) const {
    auto found = nodeIndex.find(&object);
    return found == nodeIndex.end() ? nullptr : &nodes[found->second];
}

std::optional<Rect> UiRoot::WorldRect(const SceneObject& object) const {
    const Node* node = FindNode(object);
    if (!node) return std::nullopt;
    return node->worldRect;
}

std::optional<Rect> UiRoot::LocalRect(const SceneObject& object) const {
    const Node* node = FindNode(object);
    if (!node) return std::nullopt;
    return node->localRect;
}

// Drawing.

void UiRoot::Draw(IRenderer& renderer) {
    renderer.SetMapping(mapping);
    renderer.Clear(clearColor);
    std::optional<Rect> activeClip;
    bool clipPushed = false;
    std::size_t i = 0;
    while (i < nodes.size()) {
        const Node& node = nodes[i];
        if (node.alpha <= 0.001f) {
            i = node.subtreeEnd;  // a transparent group hides everything below it
            continue;
        }
        std::vector<Graphic*> graphics;
        for (const auto& component : node.object->Components())
            if (component->Enabled())
                if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphics.push_back(graphic);
        if (!graphics.empty()) {
            // Each node's clip already includes those of its ancestors, so one pushed clip at a
            // time is enough. It is exchanged only when it differs, which lets neighbours with the
            // same clip share it.
            if (node.clip != activeClip) {
                if (clipPushed) renderer.PopClip();
                clipPushed = node.clip.has_value();
                if (clipPushed) renderer.PushClip(*node.clip);
                activeClip = node.clip;
            }
            // This is the full alpha with all ancestors multiplied in, so it is popped before the
            // next node and never nested.
            renderer.PushOpacity(node.alpha);
            const DrawContext context{node.worldRect, node.worldScale, node.rotation};
            for (auto* graphic : graphics) graphic->Draw(renderer, context);
            renderer.PopOpacity();
        }
        ++i;
    }
    if (clipPushed) renderer.PopClip();
}

// Lets a caller tell whether the picture changed by comparing two values. It must skip and visit
// the same things as Draw: something drawn but not mixed in here could change without the value
// changing.
std::uint64_t UiRoot::VisualSignature() {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    hash = MixFloat(hash, mapping.scale);
    hash = MixFloat(hash, mapping.offset.x);
    hash = MixFloat(hash, mapping.offset.y);
    hash = Mix(hash, clearColor.ToRgba8());
    std::size_t i = 0;
    while (i < nodes.size()) {
        const Node& node = nodes[i];
        if (node.alpha <= 0.001f) {
            i = node.subtreeEnd;
            continue;
        }
        for (const auto& component : node.object->Components()) {
            if (!component->Enabled()) continue;
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic) continue;
            // The address makes the value change when a graphic is replaced or the drawing order
            // differs.
            hash = Mix(hash, reinterpret_cast<std::uintptr_t>(graphic));
            hash = MixFloat(hash, node.worldRect.x);
            hash = MixFloat(hash, node.worldRect.y);
            hash = MixFloat(hash, node.worldRect.width);
            hash = MixFloat(hash, node.worldRect.height);
            // Scaled up because MixFloat rounds to 1/64: unscaled, 0.5 and 0.505 would both give
            // 32 and a slow fade would go unnoticed.
            hash = MixFloat(hash, node.alpha * 255.0f);
            hash = MixFloat(hash, node.rotation);
            if (node.clip) {
                hash = MixFloat(hash, node.clip->x);
                hash = MixFloat(hash, node.clip->y);
                hash = MixFloat(hash, node.clip->width);
                hash = MixFloat(hash, node.clip->height);
            }
            graphic->HashState(hash);
        }
        ++i;
    }
    return hash;
}

// Reading clears the flag, so only the first caller after a change sees true.
bool UiRoot::ConsumeForcedRedraw() {
    const bool value = forceRedraw;
    forceRedraw = false;
    return value;
}

// Hit testing.

bool UiRoot::TakesHits(const Node& node) const {
    if (!node.raycastable || node.worldRect.width <= 0.0f || node.worldRect.height <= 0.0f) return false;
    for (const auto& component : node.object->Components()) {
        if (!component->Enabled()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->raycastTarget)
            return true;
    }
    return HasAnyPointerHandler(*node.object);
}

// Goes from the end of the list, so the object painted last is found first. The fresh layout makes
// the answer fit changes made since the last frame.
SceneObject* UiRoot::ObjectAt(Vec2 position) {
    UpdateLayout();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (!it->worldRect.Contains(position)) continue;
        if (it->clip && !it->clip->Contains(position)) continue;
        if (TakesHits(*it)) return it->object;
    }
    return nullptr;
}

namespace {

// Lets a hit on a label reach the button around it. The walk includes stop itself, and a null
// start gives null.
template <class Handler>
SceneObject* HandlerAbove(SceneObject* start, const SceneObject* stop) {
    for (SceneObject* at = start; at; at = at->Parent()) {
        if (HasHandler<Handler>(*at)) return at;
        if (at == stop) break;
    }
    return nullptr;
}

}  // namespace

SceneObject* UiRoot::TapHandlerAt(Vec2 position) {
    for (SceneObject* at = ObjectAt(position); at; at = at->Parent()) {
        if (HasTapHandler(*at)) {
            // The nearest tap handler decides. If it isn't interactable the tap is swallowed and
            // doesn't pass to a handler further up.
            const Node* node = FindNode(*at);
            return node && node->interactable ? at : nullptr;
        }
        if (at == &Object()) break;
    }
    return nullptr;
}

// Leaves out objects clipped away entirely but reports the full rectangle of one that is partly
// visible. Whether something else covers it isn't checked here.
std::vector<TapTarget> UiRoot::TappableObjects() {
    UpdateLayout();
    std::vector<TapTarget> out;
    for (const Node& node : nodes) {
        if (!node.interactable || !node.raycastable || !HasTapHandler(*node.object)) continue;
        const auto visible = Intersect(node.clip, node.worldRect);
        if (visible->width <= 0.0f || visible->height <= 0.0f) continue;
        out.push_back({node.object, node.worldRect});
    }
    return out;
}

void UiRoot::Tap(Vec2 position) {
    PointerDown(position);
    PointerUp(position);
}

// Taps the middle of the part left by the clip, since the object's own centre may be scrolled out
// of view. The result is true when the handler there is the object or lies inside it; for a label
// whose button takes the tap it is false. The tap is sent in both cases.
bool UiRoot::TapObject(SceneObject& object) {
    UpdateLayout();
    const Node* node = FindNode(object);
    if (!node) return false;
    const auto visible = Intersect(node->clip, node->worldRect);
    const Vec2 point = visible->Center();
    // Looked up before the tap, because handlers may change the tree.
    SceneObject* handler = TapHandlerAt(point);
    bool reached = false;
    for (SceneObject* at = handler; at; at = at->Parent())
        if (at == &object) reached = true;
    Tap(point);
    return reached;
}

// Pointer stream.

void UiRoot::HandleEvent(const BackendEvent& event) {
    switch (event.type) {
        case BackendEvent::Type::PointerDown:
            PointerDown(event.position, event.pointerId);
            break;
        case BackendEvent::Type::PointerMove:
            PointerMove(event.position, event.pointerId);
            break;
        case BackendEvent::Type::PointerUp:
            PointerUp(event.position, event.pointerId);
            break;
        case BackendEvent::Type::PointerCancel:
            PointerCancel();
            break;
        case BackendEvent::Type::Back:
            PressBack();
            break;
        case BackendEvent::Type::Resized:
            forceRedraw = true;
            break;
        case BackendEvent::Type::TextInput:
            if (textFocus) textFocus->OnTextInput(event.text);
            forceRedraw = true;
            break;
        case BackendEvent::Type::EditKey:
            if (textFocus) textFocus->OnEditKey(event.key);
            forceRedraw = true;
            break;
        default:
            break;
    }
}

// The new focus is stored before the old handler is told. If that one answers with ClearTextFocus
// on itself, it no longer matches and can't remove the new focus.
void UiRoot::SetTextFocus(ITextInputHandler* handler) {
    if (textFocus == handler) return;
    ITextInputHandler* previous = textFocus;
    textFocus = handler;
    if (previous) previous->OnFocusLost();
    forceRedraw = true;
}

// With a handler given, focus is cleared only if that handler holds it, so a field that goes away
// can't end the editing of another. Null clears whichever has it.
void UiRoot::ClearTextFocus(const ITextInputHandler* handler) {
    if (!textFocus || (handler && handler != textFocus)) return;
    ITextInputHandler* previous = textFocus;
    textFocus = nullptr;
    previous->OnFocusLost();
    forceRedraw = true;
}

std::optional<Rect> UiRoot::TextInputRect() const {
    if (!textFocus) return std::nullopt;
    return WorldRect(textFocus->FocusObject());
}

// True only for an object that the last layout visited, that isn't destroyed since and that is
// interactable. The search goes by address and comes before the object is read, so callers need a
// recent UpdateLayout. Targets are tested again before each send because the handler before may
// have destroyed or disabled them.
bool UiRoot::IsAlive(SceneObject* object) const {
    if (!object) return false;
    const Node* node = FindNode(*object);
    return node && !object->IsDestroyed() && node->interactable;
}

// delta is measured from lastPosition, so it must be called before that is updated: from (10, 10)
// to (14, 10) gives (4, 0).
PointerEventData UiRoot::MakeEvent(Vec2 position, int pointerId) const {
    PointerEventData event;
    event.pointerId = pointerId;
    event.position = position;
    event.pressPosition = pressPosition;
    event.delta = position - lastPosition;
    event.dragging = dragging;
    event.time = GetScene().Time();
    return event;
}

void UiRoot::PointerDown(Vec2 position, int pointerId) {
    if (activePointer) return;  // one finger at a time
    forceRedraw = true;
    SceneObject* hit = ObjectAt(position);
    // A tap anywhere but on the focused field ends its editing.
    if (textFocus && HandlerAbove<ITextInputHandler>(hit, &Object()) != &textFocus->FocusObject())
        ClearTextFocus();
    activePointer = pointerId;
    pressPosition = lastPosition = position;
    dragging = false;
    auto interactive = [this](SceneObject* object) { return IsAlive(object) ? object : nullptr; };
    // Each kind of handler is searched separately from the hit upwards, so one press can have
    // several owners: a button gets the release and click while the list around it gets the drag.
    // If the nearest handler isn't interactable that kind has no target, and the search doesn't go
    // on above it.
    pressTarget = interactive(HandlerAbove<IPointerDownHandler>(hit, &Object()));
    upTarget = interactive(HandlerAbove<IPointerUpHandler>(hit, &Object()));
    clickTarget = interactive(HandlerAbove<IPointerClickHandler>(hit, &Object()));
    dragTarget = interactive(HandlerAbove<IDragHandler>(hit, &Object()));

    PointerEventData event = MakeEvent(position, pointerId);
    event.pressObject = pressTarget ? pressTarget : clickTarget;
    event.hoveredObject = hit;
    Send<IPointerDownHandler>(pressTarget, [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
}

void UiRoot::PointerMove(Vec2 position, int pointerId) {
    if (!activePointer || *activePointer != pointerId) return;
    UpdateLayout();
    PointerEventData event = MakeEvent(position, pointerId);
    event.pressObject = pressTarget ? pressTarget : clickTarget;
    // Updated below the threshold too, so the first drag event's delta covers the latest move
    // only. The whole distance has to be taken from pressPosition.
    lastPosition = position;
    if (!dragging) {
        const Vec2 moved = position - pressPosition;
        // The straight distance counts, so a move of 3 and 4 is 5. Without a drag target the press
        // never turns into a drag and can still click after a long move.
        if (!dragTarget || std::hypot(moved.x, moved.y) < DRAG_THRESHOLD) return;
        if (!IsAlive(dragTarget)) return;
        dragging = true;
        event.dragging = true;
        forceRedraw = true;
        // The drag belongs to someone else (a list under a button): the
        // press is let go and can no longer click.
        if (upTarget && upTarget != dragTarget) {
            if (IsAlive(upTarget))
                Send<IPointerUpHandler>(upTarget, [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
            upTarget = nullptr;
        }
        // An object that handles both click and drag stays the click target, yet PointerUp sends
        // no click once dragging is set.
        if (clickTarget != dragTarget) clickTarget = nullptr;
        if (pressTarget != dragTarget) pressTarget = nullptr;
        Send<IBeginDragHandler>(dragTarget, [&](IBeginDragHandler& h) { h.OnBeginDrag(event); });
    }
    // The first drag event follows OnBeginDrag within the same move, and the target is tested
    // again because that call may have removed it.
    if (IsAlive(dragTarget)) Send<IDragHandler>(dragTarget, [&](IDragHandler& h) { h.OnDrag(event); });
}

// The order is release, click, end of drag. A click needs a press that didn't become a drag and a
// release whose nearest click handler is the one pressed, so sliding off a button before letting
// go cancels it.
void UiRoot::PointerUp(Vec2 position, int pointerId) {
    if (!activePointer || *activePointer != pointerId) return;
    forceRedraw = true;
    SceneObject* hit = ObjectAt(position);
    PointerEventData event = MakeEvent(position, pointerId);
    event.pressObject = pressTarget ? pressTarget : clickTarget;
    event.hoveredObject = hit;
    if (IsAlive(upTarget))
        Send<IPointerUpHandler>(upTarget, [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
    if (!dragging && IsAlive(clickTarget) &&
        HandlerAbove<IPointerClickHandler>(hit, &Object()) == clickTarget)
        Send<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
    if (dragging && IsAlive(dragTarget))
        Send<IEndDragHandler>(dragTarget, [&](IEndDragHandler& h) { h.OnEndDrag(event); });
    ResetPress();
}

// Ends the press without a click. Release and end of drag are still sent, so that handlers can
// leave their pressed or dragging state; delta is zero because the last known position is used.
void UiRoot::PointerCancel() {
    if (!activePointer) return;
    UpdateLayout();
    PointerEventData event = MakeEvent(lastPosition, *activePointer);
    if (IsAlive(upTarget))
        Send<IPointerUpHandler>(upTarget, [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
    if (dragging && IsAlive(dragTarget))
        Send<IEndDragHandler>(dragTarget, [&](IEndDragHandler& h) { h.OnEndDrag(event); });
    ResetPress();
}

// The targets are raw pointers that own nothing, so they are dropped as soon as the press ends.
void UiRoot::ResetPress() {
    activePointer.reset();
    pressTarget = upTarget = clickTarget = dragTarget = nullptr;
    dragging = false;
}

// Offers the key in two ways: the flag can be polled until the next LateUpdate, and backKey tells
// its listeners at once.
void UiRoot::PressBack() {
    backPressed = true;
    backKey.Raise();
}

void UiRoot::LateUpdate(float) {
    backPressed = false;
}

// The nodes point at objects that may go away together with the root. With the list empty, lookups
// find nothing and IsAlive is false.
void UiRoot::OnDestroy() {
    ResetPress();
    nodes.clear();
    nodeIndex.clear();
}

}  // namespace engine
