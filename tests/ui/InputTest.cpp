/*
 * Builds small UI scenes and checks which object a pointer hits, which button gets the click, and
 * how a scroll list follows the finger. Pointer events enter through root, and the tests read the
 * outcome from counters bound to the buttons and from the scroll area's position. The literal
 * points in the tests depend on the boxes set up in the two fixtures, so moving a box means
 * reworking the points. Destruction and inertia take effect in scene.Tick, so tests that rely on
 * them run frames at that stage.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/core/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/ScrollArea.h"

using namespace engine;

namespace {

// A screen with a button, and a popup card over part of it.
struct TwoLayers : uitest::UiTestScene {
    // Members initialise in this order: a parent must come before its children, and popup after
    // screen so that it wins where the two overlap.
    SceneObject& screen = Box("screen", 0, 0, 1080, 1920);
    SceneObject& playButton = Box(screen, "play", 340, 800, 400, 120);
    SceneObject& popup = Box("popup", 90, 600, 900, 600);
    SceneObject& closeButton = Box(popup, "close", 100, 400, 700, 120);
    Button& play = playButton.AddComponent<Button>();
    Button& close = closeButton.AddComponent<Button>();
    int plays = 0, closes = 0;

    TwoLayers() {
        Panel(playButton);
        Panel(popup, Color::FromHex("#FFFFFF"));
        Panel(closeButton);
        play.onClick.Bind([this] { ++plays; });
        close.onClick.Bind([this] { ++closes; });
    }
};

}  // namespace

TEST(HitTest, TopmostDrawnObjectWinsAndSwitchesLetHitsThrough) {
    TwoLayers ui;
    // Inside play (x 340 to 740, y 800 to 920) and inside popup (y 600 to 1200), but above close,
    // which starts at y 600 + 400 = 1000.
    const Vec2 onPlay{540, 860};  // under the popup card
    EXPECT_EQ(ui.root.ObjectAt(onPlay), &ui.popup);
    EXPECT_EQ(ui.root.TapHandlerAt(onPlay), nullptr);  // the card swallows the tap

    auto& group = ui.popup.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    EXPECT_EQ(ui.root.ObjectAt(onPlay), &ui.playButton);

    // Blocking is restored first, so the next result comes from SetActive alone.
    group.blocksRaycasts = true;
    ui.popup.SetActive(false);
    EXPECT_EQ(ui.root.TapHandlerAt(onPlay), &ui.playButton);

    // A label on a button does not take the hit from it; the button still gets the tap.
    auto& caption = ui.Box(ui.playButton, "caption", 0, 0, 400, 120);
    caption.AddComponent<Label>().text = "Play";
    EXPECT_EQ(ui.root.TapHandlerAt(onPlay), &ui.playButton);
    EXPECT_EQ(ui.root.ObjectAt({10, 10}), nullptr);  // the bare screen object takes no hits
}

TEST(HitTest, TappableObjectsListsOnlyWhatAPlayerCouldTap) {
    TwoLayers ui;
    auto names = [&] {
        std::vector<std::string> out;
        for (const auto& target : ui.root.TappableObjects()) out.push_back(target.object->Path());
        return out;
    };
    // play is listed although the popup lies over it: the list does not weigh overlap, while
    // TapObject in the next test does.
    EXPECT_EQ(names(), (std::vector<std::string>{"screen/play", "popup/close"}));
    const auto targets = ui.root.TappableObjects();
    // The rect is in canvas coordinates, not relative to the popup: 90 + 100 = 190 and 600 + 400 =
    // 1000.
    EXPECT_FLOAT_EQ(targets[1].rect.x, 190);
    EXPECT_FLOAT_EQ(targets[1].rect.y, 1000);

    ui.screen.AddComponent<CanvasGroup>().interactable = false;  // a hidden screen
    EXPECT_EQ(names(), (std::vector<std::string>{"popup/close"}));
    ui.closeButton.SetActive(false);
    EXPECT_TRUE(names().empty());
}

TEST(ButtonInput, ClickNeedsDownAndUpOnTheSameButton) {
    TwoLayers ui;
    const Vec2 onClose{540, 1060};
    ui.root.PointerDown(onClose);
    EXPECT_TRUE(ui.close.IsPressed());
    ui.root.PointerUp(onClose);
    EXPECT_EQ(ui.closes, 1);
    EXPECT_FALSE(ui.close.IsPressed());

    ui.root.PointerDown(onClose);
    // y 1500 is below the popup's bottom edge at 1200, so no click counts, yet the pressed state
    // must still clear.
    ui.root.PointerUp({540, 1500});  // released away from it
    EXPECT_EQ(ui.closes, 1);
    EXPECT_FALSE(ui.close.IsPressed());

    ui.root.PointerDown({540, 1500});
    ui.root.PointerUp(onClose);  // pressed elsewhere, released on it
    EXPECT_EQ(ui.closes, 1);

    EXPECT_TRUE(ui.root.TapObject(ui.closeButton));
    EXPECT_EQ(ui.closes, 2);
    EXPECT_FALSE(ui.root.TapObject(ui.playButton));  // covered by the popup card
    EXPECT_EQ(ui.plays, 0);
}

TEST(ButtonInput, NotInteractableOrHiddenButtonsIgnoreTaps) {
    TwoLayers ui;
    ui.close.interactable = false;
    ui.root.Tap({540, 1060});
    EXPECT_EQ(ui.closes, 0);

    // The button's own flag goes back on, so only the group on its parent can refuse the next tap.
    ui.close.interactable = true;
    ui.popup.AddComponent<CanvasGroup>().interactable = false;
    ui.root.Tap({540, 1060});
    EXPECT_EQ(ui.closes, 0);

    // A second finger while one is down is ignored (multi-touch is off).
    ui.popup.GetComponent<CanvasGroup>()->interactable = true;
    // The last argument is the pointer id. Finger 2's release must not finish the press that
    // finger 1 began.
    ui.root.PointerDown({540, 1060}, 1);
    ui.root.PointerDown({540, 1060}, 2);
    ui.root.PointerUp({540, 1060}, 2);
    EXPECT_EQ(ui.closes, 0);
    ui.root.PointerUp({540, 1060}, 1);
    EXPECT_EQ(ui.closes, 1);
}

TEST(ButtonInput, ButtonDisappearingMidPressIsSafe) {
    TwoLayers ui;
    ui.root.PointerDown({540, 1060});
    // Once the Tick has run, the references closeButton and close dangle. Only the counter, which
    // lives in the fixture, may be read after it.
    ui.closeButton.Destroy();
    ui.scene.Tick(0.016f);  // destroyed at the end of the frame
    ui.root.PointerUp({540, 1060});
    EXPECT_EQ(ui.closes, 0);
}

namespace {

struct ListScene : uitest::UiTestScene {
    SceneObject& view = Box("list", 0, 400, 1080, 1000);
    // Content of 3000 in a view of 1000 leaves 2000 to scroll. At scroll 0 the row spans y 400 +
    // 100 = 500 to 640.
    SceneObject& content = Box(view, "content", 0, 0, 1080, 3000);
    ScrollArea& scroll = view.AddComponent<ScrollArea>();
    SceneObject& row = Box(content, "row", 0, 100, 1080, 140);
    Button& rowButton = row.AddComponent<Button>();
    int clicks = 0;
    std::vector<Vec2> changes;
    ListScene() {
        scroll.content = &content;
        rowButton.onClick.Bind([this] { ++clicks; });
        scroll.scrollChanged.Subscribe({NewListenerToken(), [this](Vec2 at) { changes.push_back(at); }});
        root.UpdateLayout();
    }
    void Drag(Vec2 from, Vec2 to, int steps) {
        root.PointerDown(from);
        for (int i = 1; i <= steps; ++i) {
            // The cast keeps i / steps from being an integer division, which would give 0 until
            // the last step. The last move lands exactly on the end point.
            root.PointerMove(from + (to - from) * (static_cast<float>(i) / steps));
            scene.Tick(1.0f / 60.0f);
        }
        root.PointerUp(to);
    }
};

}  // namespace

TEST(ScrollInput, DragScrollsClampsAndCancelsTheRowClick) {
    ListScene ui;
    EXPECT_FLOAT_EQ(ui.scroll.ViewportSize().y, 1000);
    EXPECT_FLOAT_EQ(ui.scroll.MaxScroll().y, 2000);

    // The press at y 570 lands on the row, so a click would be possible without the drag. No frame
    // runs after the release, so inertia cannot add to the 300.
    ui.Drag({540, 570}, {540, 270}, 10);  // finger up 300: content scrolls down 300
    EXPECT_EQ(ui.clicks, 0);
    EXPECT_FALSE(ui.rowButton.IsPressed());
    EXPECT_NEAR(ui.scroll.ScrollPosition().y, 300, 0.01f);
    EXPECT_FALSE(ui.changes.empty());
    EXPECT_NEAR(ui.RectOf(ui.row).y, 400 + 100 - 300, 0.01f);

    ui.scroll.SetScrollPosition({0, 99999});
    EXPECT_FLOAT_EQ(ui.scroll.ScrollPosition().y, 2000);
    ui.scroll.SetScrollPosition({500, -50});
    EXPECT_FLOAT_EQ(ui.scroll.ScrollPosition().y, 0);
    EXPECT_FLOAT_EQ(ui.scroll.ScrollPosition().x, 0);  // not a horizontal list
    EXPECT_NEAR(ui.scroll.NormalizedPosition().y, 0, 1e-6f);
}

TEST(ScrollInput, InertiaCarriesOnThenStopsAtTheEnd) {
    ListScene ui;
    // 800 px in 4 frames is 200 px per frame, which leaves speed to carry on after the release.
    ui.Drag({540, 1300}, {540, 500}, 4);  // a quick flick upwards
    const float released = ui.scroll.ScrollPosition().y;
    EXPECT_GT(ui.scroll.Velocity().y, 0);
    ui.scene.Tick(0.1f);
    EXPECT_GT(ui.scroll.ScrollPosition().y, released);
    // 600 frames are 10 seconds, enough for the motion to die out.
    for (int i = 0; i < 600; ++i) ui.scene.Tick(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(ui.scroll.Velocity().y, 0);
    EXPECT_LE(ui.scroll.ScrollPosition().y, 2000);

    // Content that shrinks pulls the position back inside.
    ui.scroll.SetScrollPosition({0, 2000});
    // The range is now 1500 - 1000 = 500, and the next Tick brings the position down from 2000 to
    // it.
    ui.content.Layout().sizeDelta.y = 1500;
    ui.scene.Tick(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(ui.scroll.ScrollPosition().y, 500);
}

TEST(ScrollInput, ClippedRowsOutsideTheViewportTakeNoTaps) {
    ListScene ui;
    // The row's top goes to 400 + 100 - 600 = -100, so it spans -100 to 40. The point at y 20 is
    // on the row but above the view's top at 400.
    ui.scroll.SetScrollPosition({0, 600});  // the row is above the viewport now
    ui.root.UpdateLayout();
    EXPECT_EQ(ui.root.TapHandlerAt({540, 20}), nullptr);  // where the row is, outside the clip
    EXPECT_TRUE(ui.root.TappableObjects().empty());
}
