/*
 * Checks how layout settings turn into rectangles on the canvas, and how the canvas maps to
 * windows of other shapes. The tests build a scene, set anchors, scales, window sizes or layout
 * components, then compare the resolved rect with one worked out by hand. Positions grow
 * rightwards and downwards from the top left. Window sizes and device insets are in window pixels
 * while expected rects are in canvas pixels, so the mapping's scale stands between the two.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/CanvasMapping.h"
#include "engine/ui/FullWindowArea.h"
#include "engine/ui/GridCellSizeFitter.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/SafeArea.h"

using namespace engine;

namespace {

// The tolerance absorbs float rounding from chained scales and offsets. EXPECT rather than ASSERT
// lets one failure report all the sides that differ.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

struct LayoutCase {
    const char* name;
    // Anchors and pivot are fractions, of the parent and of the box itself. The position moves the
    // pivot away from the anchors, and the size is added to the span between them.
    Vec2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;  // inside a parent at (100, 200) sized 600 x 400
};

}  // namespace

TEST(Layout, RectTransformsResolveAgainstTheirParent) {
    // Worked case, "stretch with insets": the size is 600 - 30 = 570 by 400 - 40 = 360. The pivot
    // sits at the parent's centre (400, 400) plus (5, 10), and taking off half the size gives
    // (120, 230).
    const LayoutCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {350, 375, 100, 50}},
        {"top-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {110, 220, 100, 50}},
        {"bottom-right, pivot there", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {590, 530, 100, 50}},
        {"pivot moves the box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 50}, {400, 350, 100, 50}},
        {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 200, 600, 400}},
        {"stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 10}, {-30, -40}, {120, 230, 570, 360}},
        {"top bar: stretched across", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-20, 80}, {110, 200, 580, 80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        uitest::UiTestScene ui;
        auto& parent = ui.Box("parent", 100, 200, 600, 400);
        auto& child = parent.AddChild("child");
        auto& layout = child.Layout();
        layout.anchorMin = c.anchorMin;
        layout.anchorMax = c.anchorMax;
        layout.pivot = c.pivot;
        layout.anchoredPosition = c.position;
        layout.sizeDelta = c.size;
        ExpectRect(ui.RectOf(child), c.expected);
    }
}

TEST(Layout, ScaleShrinksTheSubtreeAboutThePivot) {
    uitest::UiTestScene ui;
    auto& cell = ui.Box("cell", 100, 100, 200, 200);
    cell.Layout().pivot = {0.5f, 0.5f};
    cell.Layout().anchoredPosition = {200, 200};  // keep the same box with a centred pivot
    cell.Layout().scale = {0.5f, 0.5f};
    auto& digit = cell.AddChild("digit");
    digit.Layout().PlaceTopLeft(0, 0, 100, 100);  // the cell's top-left quarter

    // The pivot stays at (200, 200) and the side halves to 100, so the corner is 200 - 50 = 150.
    // The child's 100 px shrink to 50 by the same scale.
    ExpectRect(ui.RectOf(cell), {150, 150, 100, 100});
    ExpectRect(ui.RectOf(digit), {150, 150, 50, 50});
}

TEST(Layout, WindowMappingLetterboxesTheReferenceCanvas) {
    struct Case {
        Vec2 window;
        float scale;
        Vec2 offset;
    } cases[] = {
        {{540, 960}, 0.5f, {0, 0}},
        {{1080, 1920}, 1.0f, {0, 0}},
        {{1000, 960}, 0.5f, {230, 0}},  // a wide window: bars left and right
        {{540, 1200}, 0.5f, {0, 120}},  // a tall phone: bars top and bottom
    };
    // The scale is the smaller of width / 1080 and height / 1920, and the spare room is split
    // evenly. For 1000 x 960 that is 0.5, so the canvas takes 540 px and each bar is (1000 - 540)
    // / 2 = 230.
    for (const auto& c : cases) {
        const auto mapping = CanvasMapping::Compute(c.window);
        EXPECT_FLOAT_EQ(mapping.scale, c.scale);
        EXPECT_FLOAT_EQ(mapping.offset.x, c.offset.x);
        EXPECT_FLOAT_EQ(mapping.offset.y, c.offset.y);
        const Vec2 back = mapping.ToCanvas(mapping.ToWindow(Vec2{540, 960}));
        EXPECT_NEAR(back.x, 540, 0.01f);
        EXPECT_NEAR(back.y, 960, 0.01f);
    }
    // Expand covers a tall window edge to edge with a taller canvas.
    const auto expand =
        CanvasMapping::Compute({540, 1200}, CanvasMapping::REFERENCE_SIZE, CanvasScaleMode::Expand);
    // The scale stays 540 / 1080 = 0.5, so the canvas height becomes 1200 / 0.5 = 2400 and no bar
    // is left.
    EXPECT_FLOAT_EQ(expand.canvasSize.x, 1080);
    EXPECT_FLOAT_EQ(expand.canvasSize.y, 2400);
    EXPECT_FLOAT_EQ(expand.offset.y, 0);
}

TEST(Layout, SafeAreaKeepsContentOutOfTheInsetsTheBarsDoNotCover) {
    uitest::UiTestScene ui;
    ui.root.SetWindowSize({540, 1200});  // 120 px letterbox bars top and bottom
    // The second value is the top inset and the fourth the bottom one. The bottom 40 is less than
    // its 120 px bar, so it counts as 0 rather than going negative, and the height is 1920 - 60 =
    // 1860.
    ui.root.SetSafeAreaPixels({0, 150, 0, 40});
    auto& safe = ui.scene.Root().AddChild("safe");
    safe.AddComponent<SafeArea>();
    // Top: 150 - 120 px of bar = 30 window px = 60 canvas px; bottom fully under the bar.
    ExpectRect(ui.RectOf(safe), {0, 60, 1080, 1860});
}

// Under a parent inset from the canvas and scaled, the object still reaches
// every edge of the window, letterbox bars included.
TEST(Layout, FullWindowAreaCoversTheWindowWhateverItsShape) {
    struct Case {
        Vec2 window;
        Rect expected;  // canvas pixels
    } cases[] = {
        {{540, 960}, {0, 0, 1080, 1920}},
        {{540, 1200}, {0, -240, 1080, 2400}},  // 20:9: bars above and below
        {{1000, 960}, {-460, 0, 2000, 1920}},  // wide: bars left and right
    };
    for (const auto& c : cases) {
        uitest::UiTestScene ui;
        ui.root.SetWindowSize(c.window);
        auto& parent = ui.Box("parent", 100, 200, 600, 400);
        // The parent's offset and scale must both be cancelled for the child to match the window.
        // For the tall one, a 120 px bar is 120 / 0.5 = 240 canvas px, hence y -240 and height
        // 1920 + 480.
        parent.Layout().scale = {0.5f, 0.5f};
        auto& dim = parent.AddChild("dim");
        dim.AddComponent<FullWindowArea>();
        ExpectRect(ui.RectOf(dim), c.expected);
    }
}

TEST(Layout, GridWithCellFitterFillsTheBoardAndLineStacksRows) {
    uitest::UiTestScene ui;
    auto& board = ui.Box("board", 36, 330, 1008, 1008);
    auto& grid = board.AddComponent<GridLayout>();
    board.AddComponent<GridCellSizeFitter>();  // 9 x 9
    for (int i = 0; i < 81; ++i) board.AddChild("cell");
    ui.root.UpdateLayout();
    // 1008 / 9 = 112. Child 80 is the last cell, row 8 and column 8 counted from zero.
    EXPECT_FLOAT_EQ(grid.cellSize.x, 112);
    ExpectRect(ui.RectOf(*board.Child(0)), {36, 330, 112, 112});
    ExpectRect(ui.RectOf(*board.Child(80)), {36 + 8 * 112, 330 + 8 * 112, 112, 112});

    auto& list = ui.Box("list", 0, 0, 900, 10);
    auto& line = list.AddComponent<LineLayout>();
    line.spacing = 12;
    line.padding.top = 24;
    line.fitHeight = true;
    line.stretchCross = true;
    for (int i = 0; i < 3; ++i) ui.Box(list, "row", 0, 0, 100, 140);
    list.Child(1)->SetActive(false);  // hidden rows take no room
    ui.root.UpdateLayout();
    // Only two rows count: the first starts at 24, and the third follows it after one gap, at 176.
    // Its width grows from 100 to 900 through stretchCross, and the list from 10 high to 316
    // through fitHeight.
    ExpectRect(ui.RectOf(*list.Child(2)), {0, 24 + 140 + 12, 900, 140});
    EXPECT_FLOAT_EQ(ui.RectOf(list).height, 24 + 140 * 2 + 12);
}
