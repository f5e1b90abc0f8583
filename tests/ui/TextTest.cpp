#include <gtest/gtest.h>

#include "engine/ui/IFontMetrics.h"
#include "engine/ui/Label.h"
#include "engine/ui/MarkupParser.h"
#include "engine/ui/TextLayout.h"

using namespace engine;

namespace {

// Every character is 10 px wide at size 20 (12 when bold); lines are 25 px.
class FixedMetrics : public IFontMetrics {
public:
    float TextWidth(std::string_view utf8, float pixelSize, bool bold) override {
        std::size_t count = 0;
        for (unsigned char c : utf8)
            if ((c & 0xC0) != 0x80) ++count;
        return static_cast<float>(count) * pixelSize * (bold ? 0.6f : 0.5f);
    }
    float LineHeight(float pixelSize, bool) override { return pixelSize * 1.25f; }
};

std::vector<std::string> Lines(const TextLayoutResult& layout) {
    std::vector<std::string> out;
    for (const auto& line : layout.lines) {
        std::string text;
        for (const auto& piece : line.pieces)
            text += piece.sprite.empty() ? piece.text : "[" + piece.sprite + "]";
        out.push_back(text);
    }
    return out;
}

}  // namespace

TEST(Markup, ParsesColoursBoldAndSpritesAndKeepsBrokenTagsAsText) {
    const Color red = Color::FromHex("#E5484DFF");
    struct Case {
        const char* input;
        std::vector<MarkupRun> expected;
    };
    const std::vector<Case> cases = {
        {"plain", {{"plain", std::nullopt, false, ""}}},
        {"Mistakes <color=#E5484DFF>2</color>/3",
         {{"Mistakes ", std::nullopt, false, ""}, {"2", red, false, ""}, {"/3", std::nullopt, false, ""}}},
        {"<color=#E5484D>six digits</color>", {{"six digits", red, false, ""}}},
        {"<b>Bold</b> body", {{"Bold", std::nullopt, true, ""}, {" body", std::nullopt, false, ""}}},
        {"Hints <sprite name=bulb> 3",
         {{"Hints ", std::nullopt, false, ""},
          {"", std::nullopt, false, "Icons/bulb.svg"},
          {" 3", std::nullopt, false, ""}}},
        {"<sprite name=Pictures/cup.png>", {{"", std::nullopt, false, "Pictures/cup.png"}}},
        {"a < b <color=nope>x</color> <unknown>",
         {{"a < b <color=nope>x <unknown>", std::nullopt, false, ""}}},  // a stray close changes nothing
        {"<color=#FFFFFF>unclosed", {{"unclosed", Color::FromHex("#FFFFFF"), false, ""}}},
        {"no end <color=#FFFFFF", {{"no end <color=#FFFFFF", std::nullopt, false, ""}}},
        {"<color=#112233FF>out <color=#445566FF>in</color> out</color>",
         {{"out ", Color::FromHex("#112233FF"), false, ""},
          {"in", Color::FromHex("#445566FF"), false, ""},
          {" out", Color::FromHex("#112233FF"), false, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(MarkupParser::Parse(c.input), c.expected);
    }
    EXPECT_EQ(MarkupParser::PlainText("<b>12</b>:<color=#FFFFFFFF>05</color>"), "12:05");
}

TEST(TextLayoutWrap, BreaksAtSpacesAndInsideOverlongWords) {
    FixedMetrics metrics;
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"New Game", 0, {"New Game"}},   // no wrapping asked
        {"New Game", 80, {"New Game"}},  // exactly fits
        {"New Game", 79, {"New", "Game"}},
        {"one two three four", 95, {"one two", "three", "four"}},
        {"Unbelievable", 50, {"Unbel", "ievab", "le"}},  // a word wider than the line
        {"first\nsecond line", 200, {"first", "second line"}},
        {"a  b", 200, {"a b"}},                       // runs of spaces collapse
        {"Ёжик в тумане", 60, {"Ёжик в", "тумане"}},  // counted in characters, not bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto layout = TextLayout::Build(c.text, 20, false, Color{}, true, c.width, 1.0f, metrics);
        EXPECT_EQ(Lines(layout), c.lines);
        EXPECT_FLOAT_EQ(layout.size.y, 25.0f * c.lines.size());
    }
}

TEST(TextLayoutWrap, MeasuresStyledPiecesAndInlineSprites) {
    FixedMetrics metrics;
    const Color base = Color::FromHex("#1F2430").WithAlpha(0.5f);
    const auto layout = TextLayout::Build("<b>Hint</b> <sprite name=bulb> <color=#3D5AFEFF>x3</color>", 20,
                                          false, base, true, 0, 1.0f, metrics);
    ASSERT_EQ(layout.lines.size(), 1u);
    const auto& pieces = layout.lines[0].pieces;
    ASSERT_EQ(pieces.size(), 5u);
    EXPECT_FLOAT_EQ(pieces[0].width, 48);  // bold: 4 x 12
    EXPECT_EQ(pieces[1].sprite, "");       // the space before the sprite
    EXPECT_FLOAT_EQ(pieces[2].x, 58);      // after "Hint" and a space
    EXPECT_FLOAT_EQ(pieces[2].width, 20);  // a sprite is one em
    EXPECT_EQ(pieces[4].text, "x3");
    EXPECT_FLOAT_EQ(pieces[4].x, 88);
    EXPECT_FLOAT_EQ(pieces[4].color.b, Color::FromHex("#3D5AFE").b);
    EXPECT_FLOAT_EQ(pieces[4].color.a, 0.5f);  // a fading label fades its coloured words too
    EXPECT_FLOAT_EQ(layout.size.x, 48 + 10 + 20 + 30);

    const auto plain = TextLayout::Build("<b>raw</b>", 20, false, base, false, 0, 1.0f, metrics);
    EXPECT_EQ(Lines(plain), std::vector<std::string>{"<b>raw</b>"});
}

// A label that must fit shrinks to its floor before it spills; with wrapLast a short
// text stays on one line down to the floor and takes a second line only below it.
TEST(LabelFit, ShrinksToItsFloorOnOneLineBeforeItWraps) {
    FixedMetrics metrics;
    IFontMetrics::SetCurrent(&metrics);
    struct Case {
        const char* text;
        bool wrapLast;
        float size;  // the size it settles on in a 200 x 60 box, floor 16
    };
    const std::vector<Case> cases = {
        {"Killer Hard", false, 20},                 // 110 wide: fits at full size
        {"Killer Hard plus", false, 20},            // 160 wide at 20: still one line
        {"Killer Hard plus more", false, 20},       // wraps at 20 onto two lines of 25
        {"Killer Hard plus more", true, 18},        // one line of 189 at 18 instead
        {"Killer Hard plus more words", true, 20},  // too long for one line at 16: wraps at 20
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Label label;
        label.text = c.text;
        label.fontSize = 20;
        label.shrinkToFit = true;
        label.minFontSize = 16;
        label.wrapLast = c.wrapLast;
        EXPECT_FLOAT_EQ(label.FittedFontSize({200, 60}), c.size);
    }
    IFontMetrics::SetCurrent(nullptr);
}
