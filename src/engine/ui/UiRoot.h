#pragma once
// The canvas: put it on the object that spans the screen (usually the scene
// root). It lays the tree out from the RectTransforms, draws it in child order,
// hit-tests top-down and turns the pointer stream into down / up / click /
// drag events for handler components. Game code reaches it through
// UiRoot::Of(object) or UiRoot::Current().
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/platform/BackendEvent.h"
#include "engine/ui/CanvasMapping.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class IRenderer;
class SceneObject;
class ITextInputHandler;

// An object that reacts to a tap, with where it is on the canvas.
struct TapTarget {
    SceneObject* object = nullptr;
    Rect rect;
};

class UiRoot : public Component {
public:
    // Movement after which a press becomes a drag, in canvas pixels.
    static constexpr float DRAG_THRESHOLD = 24.0f;

    Color clearColor = Color::FromHex("#F6F7FB");

    // The nearest canvas at or above the object; the scene's first one
    // when none is above it.
    static UiRoot* Of(const SceneObject& object);
    static UiRoot* Current();

    // Window set-up, from the backend (or a test).
    void SetWindowSize(Vec2 pixels);
    void SetSafeAreaPixels(const Insets& windowInsets);
    const CanvasMapping& Mapping() const { return mapping; }
    Vec2 CanvasSize() const { return mapping.canvasSize; }
    Insets SafeInsets() const { return safeInsets; }

    // Layout pass: every active object's canvas rectangle from its
    // RectTransform and its ancestors' scales. Queries run it first.
    void UpdateLayout();
    // The object's rectangle on the canvas after the last layout pass.
    std::optional<Rect> WorldRect(const SceneObject& object) const;
    // The object's rectangle in its parent's own (unscaled) space.
    std::optional<Rect> LocalRect(const SceneObject& object) const;

    // Draws the tree. Drawing with nothing changed draws the same picture.
    void Draw(IRenderer& renderer);
    // A hash of everything visible; a new frame is needed when it changes.
    std::uint64_t VisualSignature();
    void MarkDirty() { forceRedraw = true; }
    bool ConsumeForcedRedraw();

    // Input.
    void HandleEvent(const BackendEvent& event);
    void PointerDown(Vec2 position, int pointerId = 0);
    void PointerMove(Vec2 position, int pointerId = 0);
    void PointerUp(Vec2 position, int pointerId = 0);
    void PointerCancel();
    void PressBack();
    // True during the frame in which the back key went down.
    bool BackPressedThisFrame() const { return backPressed; }
    Event<> backKey;

    // Text input goes to one focused field. The backend reads WantsTextInput
    // to open the platform's text input (the phone's keyboard) and where to
    // keep it clear of (TextInputRect, canvas pixels).
    void SetTextFocus(ITextInputHandler* handler);
    void ClearTextFocus(const ITextInputHandler* handler = nullptr);
    ITextInputHandler* TextFocus() const { return textFocus; }
    bool WantsTextInput() const { return textFocus != nullptr; }
    std::optional<Rect> TextInputRect() const;

    // Hit testing: the top object under the point that takes hits, or null.
    SceneObject* ObjectAt(Vec2 position);
    // The first object at or above the hit one with a tap handler.
    SceneObject* TapHandlerAt(Vec2 position);
    // Every active object that would react to a tap, in drawing order.
    std::vector<TapTarget> TappableObjects();
    // A press and release at the point / at the centre of the object. The
    // object's tap reaches it only if nothing covers it; false otherwise.
    void Tap(Vec2 position);
    bool TapObject(SceneObject& object);

    void LateUpdate(float deltaTime) override;
    void OnDestroy() override;

private:
    ITextInputHandler* textFocus = nullptr;
    struct Node {
        SceneObject* object = nullptr;
        Rect localRect;  // in the parent's space
        Rect worldRect;  // on the canvas
        Vec2 worldScale{1.0f, 1.0f};
        float rotation = 0.0f;
        float alpha = 1.0f;
        bool interactable = true;
        bool raycastable = true;
        std::optional<Rect> clip;    // canvas clip in force for this node
        std::size_t subtreeEnd = 0;  // index after the last node of its subtree
    };
    struct Transform {
        Vec2 offset;
        Vec2 scale{1.0f, 1.0f};
        Vec2 Apply(Vec2 p) const { return {offset.x + p.x * scale.x, offset.y + p.y * scale.y}; }
    };
    struct GroupState {
        float alpha = 1.0f;
        bool interactable = true;
        bool raycastable = true;
    };

    void LayoutNode(SceneObject& object, const Rect& parentLocal, const Transform& parentTransform,
                    const GroupState& group, const std::optional<Rect>& clip);
    void ApplyLayoutControllers(SceneObject& object, const Rect& parentLocal,
                                const Transform& parentTransform);
    // How far the window reaches beyond a parent's rectangle, in its pixels.
    Insets WindowOverhang(const Rect& parentLocal, const Transform& parentTransform) const;
    const Node* FindNode(const SceneObject& object) const;
    bool TakesHits(const Node& node) const;
    bool IsAlive(SceneObject* object) const;
    PointerEventData MakeEvent(Vec2 position, int pointerId) const;
    void ResetPress();

    CanvasMapping mapping;
    Vec2 windowSize = CanvasMapping::REFERENCE_SIZE;
    Insets windowInsets;
    Insets safeInsets;
    std::vector<Node> nodes;  // drawing order
    std::unordered_map<const SceneObject*, std::size_t> nodeIndex;
    bool forceRedraw = true;
    bool backPressed = false;

    // The one pointer the canvas follows (multi-touch is off).
    std::optional<int> activePointer;
    SceneObject* pressTarget = nullptr;
    SceneObject* upTarget = nullptr;
    SceneObject* clickTarget = nullptr;
    SceneObject* dragTarget = nullptr;
    bool dragging = false;
    Vec2 pressPosition;
    Vec2 lastPosition;
};

}  // namespace engine
