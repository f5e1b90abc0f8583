/*
 * Checks the dashed frame lines that are computed for one cell of a cage, as rectangles in the
 * cell's own coordinates. Each test asks for the dashes of some sides or inner corners and then
 * probes single points to see whether a dash lies there. The probes are placed relative to the
 * inset, the distance of the line from the cell edge, so they follow it if it changes.
 */
#include <gtest/gtest.h>

#include "variants/CageFrameLines.h"

namespace {

constexpr float SIZE = 112.0f, LINE = 4.0f;

// Edges count as covered, so a point exactly on the border of a dash passes. An empty list covers
// nothing.
bool Covers(const std::vector<engine::Rect>& dashes, float x, float y) {
    return std::any_of(dashes.begin(), dashes.end(), [&](const engine::Rect& r) {
        return x >= r.x && x <= r.x + r.width && y >= r.y && y <= r.y + r.height;
    });
}

}  // namespace

TEST(CageFrameLines, SidesOfTheDirectionsListed) {
    const auto sides = CageFrameLines::SidesOf({BorderLineDirection::Left, BorderLineDirection::Top});
    EXPECT_TRUE(sides.left && sides.top);
    EXPECT_FALSE(sides.right || sides.bottom);
}

TEST(CageFrameLines, ALoneSideRunsToBothEdgesAndAClosedCornerIsDrawn) {
    const float in = CageFrameLines::Inset(SIZE);
    // Only the top: the cage goes on left and right, so the line meets the next cells'.
    const auto top = CageFrameLines::Dashes(SIZE, LINE, {.top = true}, {});
    // The inset is measured to the middle of the line, not to its outer edge, hence the half
    // height.
    for (const auto& r : top) EXPECT_NEAR(r.y + r.height / 2, in, 0.01f);
    EXPECT_TRUE(Covers(top, 7.0f, in));  // the first dash reaches into the first period
    EXPECT_FALSE(Covers(top, 0.5f, in)) << "a gap sits on the cell edge, as at the neighbour's";
    EXPECT_TRUE(Covers(top, SIZE - 7.0f, in));
    // Left and top: both lines start at their shared corner, which a dash covers.
    const auto corner = CageFrameLines::Dashes(SIZE, LINE, {.left = true, .top = true}, {});
    EXPECT_TRUE(Covers(corner, in, in));
    EXPECT_FALSE(Covers(corner, in, 2.0f)) << "no line above the corner";
    EXPECT_FALSE(Covers(corner, 2.0f, in)) << "no line left of the corner";
}

TEST(CageFrameLines, InnerCornersBendAndTheSumLabelIsKeptClear) {
    const float in = CageFrameLines::Inset(SIZE);
    const auto bend = CageFrameLines::Dashes(SIZE, LINE, {}, {.bottomRight = true});
    EXPECT_TRUE(Covers(bend, SIZE - in, SIZE - in));
    // The bend may leave its corner to the right or downwards, and a gap may fall on one of the
    // probes, so one covered point out of three is enough.
    EXPECT_TRUE(Covers(bend, SIZE - 2.0f, SIZE - in) || Covers(bend, SIZE - in, SIZE - 2.0f) ||
                Covers(bend, SIZE - in + 2.0f, SIZE - in));
    EXPECT_FALSE(Covers(bend, in, in));
    const engine::Rect label{0.0f, 0.0f, 40.0f, 34.0f};
    const auto clear = CageFrameLines::Dashes(SIZE, LINE, {.left = true, .top = true}, {}, label);
    EXPECT_FALSE(Covers(clear, in, in));
    // The label ends at x 40 and y 34. These probes sit at 56 + 7 = 63 along each line, past the
    // label, so the dashes there have to remain.
    EXPECT_TRUE(Covers(clear, in, SIZE / 2 + 7.0f));
    EXPECT_TRUE(Covers(clear, SIZE / 2 + 7.0f, in));
}
