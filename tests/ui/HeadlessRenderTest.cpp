/*
 * Draws small UI trees with the headless backend and checks the outcome through pixels, frame
 * counts and text sizes. The pixel tests build a scene, pass it to Present and then take a
 * screenshot, which the fixture loads back from a PNG file, so drawing, encoding and decoding are
 * all covered. Present has to come before the screenshot, as it is the step that draws the tree.
 * Colours are compared with a tolerance because blending and rounding shift them slightly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "UiTestScene.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/headless/PngPixels.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

// Compares each channel separately and ignores alpha. The default 0.03 is about 7.65 steps of 255,
// so a channel that is 7 steps off passes and one that is 8 off fails.
bool Near(Color actual, Color expected, float tolerance = 0.03f) {
    return std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
           std::fabs(actual.b - expected.b) <= tolerance;
}

std::string Describe(Color c) {
    return std::to_string(static_cast<int>(c.r * 255)) + "," + std::to_string(static_cast<int>(c.g * 255)) +
           "," + std::to_string(static_cast<int>(c.b * 255));
}

class HeadlessRender : public ::testing::Test {
protected:
    void SetUp() override {
        backend = CreateHeadlessBackend(BackendConfig{});
        // A fatal failure here makes gtest skip the test body, so the tests can use backend
        // without a check.
        ASSERT_NE(backend, nullptr);
        folder = std::filesystem::temp_directory_path() /
                 ("sudoku_ui_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    PngPixels Shoot(const char* name) {
        const std::string path = (folder / name).string();
        // EXPECT is used because gtest's ASSERT macros cannot return from a function that has a
        // result. After a failed load the caller gets a default PngPixels.
        EXPECT_TRUE(backend->Screenshot(path));
        auto pixels = PngPixels::Load(path);
        EXPECT_TRUE(pixels.has_value());
        return pixels.value_or(PngPixels{});
    }

    std::unique_ptr<IBackend> backend;
    std::filesystem::path folder;
};

const Color BACKGROUND = Color::FromHex("#F6F7FB");
const Color RED = Color::FromHex("#E5484D");
const Color ACCENT = Color::FromHex("#3D5AFE");
const Color GREEN = Color::FromHex("#1FA36B");

}  // namespace

// The tree is drawn at half size into the 540 x 960 surface: a canvas pixel
// (x, y) lands on the surface pixel (x / 2, y / 2).
TEST_F(HeadlessRender, ScreenshotShowsWhatTheTreeDraws) {
    uitest::UiTestScene ui;
    ui.root.clearColor = BACKGROUND;
    ui.Panel(ui.Box("red", 0, 0, 540, 480), RED);
    // On the surface the box starts at x = 270 with a radius of 48. The probe at (272, 2) falls in
    // the cut corner, while (272, 120) in the same column is past the curve and filled.
    ui.Panel(ui.Box("rounded", 540, 0, 540, 480), ACCENT).cornerRadius = 96;
    auto& icon = ui.Panel(ui.Box("check", 0, 960, 540, 540), GREEN);
    icon.sprite = "Icons/check.svg";
    auto& half = ui.Panel(ui.Box("half", 540, 960, 540, 200), ACCENT);
    half.type = ImageType::Filled;
    // The box covers x 270 to 540 on the surface and half of it ends at 405, so the probes at 300
    // and 500 lie on either side.
    half.fillAmount = 0.5f;
    auto& dim = ui.Box("dim", 540, 1200, 540, 200);
    ui.Panel(dim, Color::FromHex("#000000"));
    dim.AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& title = ui.Box("title", 0, 1600, 1080, 200).AddComponent<Label>();
    title.text = "Sudoku <color=#E5484DFF>9</color>";
    title.fontSize = 112;
    title.bold = true;
    title.color = Color::FromHex("#1F2430");

    backend->Present(ui.scene);
    const PngPixels shot = Shoot("tree.png");
    // The size is settled first because the probes and the title scan use fixed coordinates up to
    // these limits.
    ASSERT_EQ(shot.Width(), 540);
    ASSERT_EQ(shot.Height(), 960);

    const struct {
        const char* what;
        int x, y;
        Color expected;
    } probes[] = {
        {"plain box", 100, 100, RED},
        {"rounded box centre", 405, 120, ACCENT},
        {"rounded box corner stays background", 272, 2, BACKGROUND},
        {"rounded box edge middle is filled", 272, 120, ACCENT},
        {"icon stroke, tinted", 81, 480 + 166, GREEN},
        {"icon inside is empty", 200, 480 + 60, BACKGROUND},
        {"fill: the filled half", 300, 530, ACCENT},
        {"fill: the empty half", 500, 530, BACKGROUND},
        {"group at half opacity", 400, 650, Color::Lerp(BACKGROUND, Color::FromHex("#000000"), 0.5f)},
        {"letterbox-free background", 5, 955, BACKGROUND},
    };
    for (const auto& probe : probes) {
        const Color seen = shot.ColorAt(probe.x, probe.y);
        EXPECT_TRUE(Near(seen, probe.expected)) << probe.what << ": saw " << Describe(seen);
    }

    // The title: dark text and the red markup digit both reach the picture.
    int dark = 0, red = 0;
    // The title box spans canvas rows 1600 to 1800, which are surface rows 800 to 900.
    for (int y = 800; y < 900; ++y)
        for (int x = 0; x < 540; ++x) {
            const Color c = shot.ColorAt(x, y);
            // The wider tolerance also accepts some of the smoothed pixels at glyph edges.
            if (Near(c, Color::FromHex("#1F2430"), 0.1f)) ++dark;
            if (Near(c, RED, 0.1f)) ++red;
        }
    EXPECT_GT(dark, 400);
    EXPECT_GT(red, 50);
}

TEST_F(HeadlessRender, IdleScreenDrawsNoNewFrames) {
    uitest::UiTestScene ui;
    auto& box = ui.Panel(ui.Box("box", 0, 0, 100, 100), RED);
    backend->Present(ui.scene);
    const auto drawn = backend->FramesDrawn();
    for (int i = 0; i < 5; ++i) {
        ui.scene.Tick(1.0f / 60.0f);
        backend->Present(ui.scene);
    }
    // Ticks and repeated Presents of an unchanged scene must not add to the count.
    EXPECT_EQ(backend->FramesDrawn(), drawn);

    box.color = ACCENT;  // any visible change draws one new frame
    backend->Present(ui.scene);
    backend->Present(ui.scene);
    // The second Present finds nothing new, so two calls add one frame.
    EXPECT_EQ(backend->FramesDrawn(), drawn + 1);

    ui.Box(box.Object(), "child", 0, 0, 10, 10).AddComponent<Label>().text = "1";
    backend->Present(ui.scene);
    // One frame for the colour and one for the added child: a change in the tree counts like a
    // changed property.
    EXPECT_EQ(backend->FramesDrawn(), drawn + 2);
}

TEST_F(HeadlessRender, MissingSpriteIsLoggedAndSkipped) {
    uitest::UiTestScene ui;
    ui.root.clearColor = BACKGROUND;
    ui.Panel(ui.Box("ghost", 0, 0, 1080, 1920), RED).sprite = "Icons/no_such_icon.svg";
    backend->Present(ui.scene);
    const PngPixels shot = Shoot("missing.png");
    // The panel covers the whole canvas, so drawing it as a plain red box without its sprite would
    // turn this centre pixel red.
    EXPECT_TRUE(Near(shot.ColorAt(270, 480), BACKGROUND));
}

TEST_F(HeadlessRender, LabelsMeasureWithTheRealFont) {
    uitest::UiTestScene ui;
    auto& label = ui.Box("label", 0, 0, 600, 200).AddComponent<Label>();
    label.text = "Continue your game";
    label.fontSize = 48;
    const Vec2 one = label.PreferredSize();
    EXPECT_GT(one.x, 300);
    EXPECT_LT(one.x, 700);
    // At 60 percent of its one-line width the text needs two lines, so the height should double.
    const Vec2 wrapped = label.PreferredSize(one.x * 0.6f);
    EXPECT_LE(wrapped.x, one.x * 0.6f);
    EXPECT_NEAR(wrapped.y, one.y * 2, 1.0f);

    label.shrinkToFit = true;
    label.minFontSize = 20;
    // With wrapping off, the text can only fit a narrower box by using a smaller font.
    label.wrap = false;
    EXPECT_LT(label.FittedFontSize({one.x / 2, 200}), 48);
    EXPECT_FLOAT_EQ(label.FittedFontSize({one.x + 10, 200}), 48);
}
