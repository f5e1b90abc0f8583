// Themed colours and the graphics that follow them.
#include "FrontendFixture.h"
#include "engine/ui/Image.h"
#include "ui/GetColorFromChangeValueSetting.h"
#include "ui/ThemeColors.h"
#include "ui/UIGraphicChangeColorFromTheme.h"

namespace {

class ThemeTest : public FrontendFixture {
protected:
    // Saves the index first and then raises the channel, so a listener that reads the saved value
    // instead of the argument sees the new theme too.
    void SwitchTheme(int index) {
        Theme().Save(index);
        ThemeChannel().Raise(index);
    }
    // Makes an image that takes the surface colour. No frame runs in here, so the tests run some
    // before they rely on the component having started.
    engine::Image& Themed(const char* name, bool keepAlpha) {
        engine::SceneObject& object = scene->Root().AddChild(name);
        auto& image = object.AddComponent<engine::Image>();
        auto& recolour = object.AddComponent<UIGraphicChangeColorFromTheme>();
        recolour.getColorFromTheme = ThemeColors::Get(ThemeColors::SURFACE);
        recolour.useAlphaOfGraphic = keepAlpha;
        return image;
    }
    const engine::Color light = engine::Color::FromHex("#FFFFFF");
    const engine::Color dark = engine::Color::FromHex("#1B1E26");
};

TEST_F(ThemeTest, HolderFollowsTheChannelAndFallsBackOnAnUnknownTheme) {
    GetColorFromChangeValueSetting& holder = *ThemeColors::Get(ThemeColors::SURFACE);
    EXPECT_EQ(holder.GetValue(), light);
    SwitchTheme(1);
    EXPECT_EQ(holder.GetValue(), dark) << "holders switch at once";
    // There are colours for themes 0 and 1 only. Index 7 falls back to the light colour, even
    // though dark was showing just before, and logs one line.
    SwitchTheme(7);
    EXPECT_EQ(holder.GetValue(), light);
    EXPECT_EQ(CountLogged("has no colour for theme 7"), 1u);
}

TEST_F(ThemeTest, FadedGraphicKeepsItsOpacityAcrossAThemeChange) {
    engine::Image& image = Themed("faded", true);
    Frames(3);
    // The opacity is changed after the first colouring, as a fade would do it. The switch must
    // then take red, green and blue from the theme and keep 0.25.
    image.color.a = 0.25f;
    SwitchTheme(1);
    Frames(3);
    EXPECT_EQ(image.color, dark.WithAlpha(0.25f));
}

TEST_F(ThemeTest, RaisingTheCurrentThemeRecoloursNothingVisibly) {
    engine::Image& image = Themed("same", false);
    Frames(3);
    const engine::Color before = image.color;
    SwitchTheme(0);
    Frames(3);
    EXPECT_EQ(image.color, before);
}

// The holder subscribes again after the view (a screen restart moves it to
// the end of the list); the view still shows the new theme in the frame of
// the switch, so a screenshot taken at once has it.
TEST_F(ThemeTest, GraphicShowsTheNewThemeAtOnceEvenIfItsHolderListensAfterIt) {
    engine::Image& image = Themed("switched", false);
    Frames(1);
    ThemeColors::Get(ThemeColors::SURFACE)->StartScreen();
    SwitchTheme(1);
    // No frame runs between the switch and this check, so an update left for the next frame would
    // fail here.
    EXPECT_EQ(image.color, dark);
    SwitchTheme(0);
    EXPECT_EQ(image.color, light);
}

TEST_F(ThemeTest, InactiveGraphicTakesTheNewColourWhenItTurnsOn) {
    engine::Image& image = Themed("hidden", false);
    Frames(3);
    image.Object().SetActive(false);
    SwitchTheme(1);
    Frames(3);
    // While its object is off, the image keeps the old light colour however many frames pass; it
    // catches up only after being turned on.
    EXPECT_EQ(image.color, light);
    image.Object().SetActive(true);
    Frames(3);
    EXPECT_EQ(image.color, dark);
}

TEST_F(FrontendFixture, EveryThemeColourHasOneColourPerTheme) {
    for (const char* role :
         {"background",      "surface",      "accent",       "on_accent",    "accent_soft",   "text",
          "text_secondary",  "divider",      "toggle_off",   "backdrop",     "line_thick",    "line_thin",
          "digit_clue",      "digit_placed", "digit_wrong",  "cell_default", "cell_selected", "cell_region",
          "cell_same_digit", "cell_wrong",   "cell_complete"}) {
        auto* holder = ThemeColors::Get(role);
        // A missing role must end the test here, because the next line reads through the pointer.
        ASSERT_NE(holder, nullptr) << role;
        // One entry for each of the themes 0 and 1; with fewer, a role would not change on a
        // switch.
        EXPECT_EQ(holder->colors.size(), 2u) << role;
    }
}

}  // namespace
