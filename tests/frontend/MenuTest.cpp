// The built front end: menu, settings and language list, driven by taps.
#include <algorithm>
#include <set>
#include "FrontendFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/FrontEndBuilder.h"
#include "ui/MainMenuScreen.h"
#include "ui/ScreenBackBinding.h"
#include "ui/ThemeColors.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupContainer.h"
#include "ui/UIScreenContainer.h"
#include "ui/UiKit.h"
#include "ui/UIScreenEmpty.h"

namespace {

class MenuTest : public FrontendFixture {
protected:
    // The base SetUp has to run first because the builder adds to its scene. Half a second then
    // lets the first screen finish opening before a test taps anything.
    void SetUp() override {
        FrontendFixture::SetUp();
        front = &FrontEndBuilder::Build(scene->Root());
        Seconds(0.5f);
    }
    std::string Text(const std::string& path) { return Find(path).GetComponent<engine::Label>()->text; }
    // Looks through all open popups, so a popup covered by another one still counts as open.
    // LastPopupName tells which one is on top.
    bool IsOpen(const std::string& popup) const {
        const auto& open = front->nav.popups->activePopups;
        return std::find(open.begin(), open.end(), popup) != open.end();
    }
    // A bare screen under `id` whose back leads to the menu, as the mode
    // screens' own builders bind it.
    void StandInScreen(const std::string& id) {
        engine::SceneObject& object = scene->Root().AddChild(id);
        object.Layout().Stretch();
        auto& screen = object.AddComponent<UIScreenEmpty>();
        screen.id = id;
        ScreenBackBinding::Bind(screen, front->nav, "menu");
        front->nav.screens->allScreens.push_back(&screen);
    }
    FrontEnd* front = nullptr;
};

TEST_F(MenuTest, MenuShowsItsEntriesAndHidesContinueUntilThereIsAGame) {
    EXPECT_EQ(front->nav.screens->CurrentScreenId(), "menu");
    EXPECT_EQ(Text("menu/play_button/label"), "New Game");
    EXPECT_FALSE(front->menu->IsContinueShown());
    int newGames = 0;
    front->menu->onNewGame.Bind([&newGames] { ++newGames; });
    EXPECT_TRUE(Tap("menu/play_button"));
    EXPECT_EQ(newGames, 1);
    // The bottom row hands its popups to whoever builds them.
    int statistics = 0, profiles = 0;
    front->menu->onStatistics.Bind([&statistics] { ++statistics; });
    front->menu->onProfile.Bind([&profiles] { ++profiles; });
    EXPECT_TRUE(Tap("menu/statistics_button"));
    EXPECT_TRUE(Tap("menu/profile_button"));
    EXPECT_EQ(statistics, 1);
    EXPECT_EQ(profiles, 1);
    // The three buttons only call their handlers; none of them may leave the menu by itself.
    EXPECT_EQ(front->nav.screens->CurrentScreenId(), "menu");

    // Giving the details of a game is what makes the continue button appear; before this call it
    // was hidden.
    front->menu->SetContinueInfo("12:34 · Medium");
    Frames(1);
    EXPECT_TRUE(front->menu->IsContinueShown());
    EXPECT_EQ(Text("menu/continue_button/details"), "12:34 · Medium");

    // The duel screen belongs to the duel's own assembly; a stand-in under its id
    // shows that the card leads there and back returns to the menu.
    StandInScreen("versus");
    front->nav.screens->OnHideScreenOnly("versus");
    Seconds(0.5f);
    EXPECT_TRUE(Tap("menu/battle_card"));
    Seconds(0.5f);
    EXPECT_EQ(front->nav.screens->CurrentScreenId(), "versus");
    canvas->PressBack();
    Seconds(0.5f);
    EXPECT_EQ(front->nav.screens->CurrentScreenId(), "menu");
}

TEST_F(MenuTest, SettingsSwitchLanguageAndThemeOnTheOpenScreens) {
    EXPECT_TRUE(Tap("menu/settings_button"));
    Seconds(0.5f);
    EXPECT_TRUE(IsOpen("settings"));
    // World rectangles come from the last layout, so it is refreshed before measuring. A centre of
    // 540, 960 is the middle of a canvas of 1080 by 1920.
    canvas->UpdateLayout();
    const auto card = canvas->WorldRect(Find("popups/settings/card"));
    ASSERT_TRUE(card.has_value());
    EXPECT_FLOAT_EQ(card->Center().x, 540.0f) << "the card sits in the middle of the screen";
    EXPECT_FLOAT_EQ(card->Center().y, 960.0f);
    EXPECT_EQ(Text("popups/settings/card/language_row/value"), "English");

    EXPECT_TRUE(Tap("popups/settings/card/language_row"));
    Seconds(0.5f);
    // The language popup opens above the settings, which stay open underneath and are on top again
    // after one back.
    EXPECT_EQ(front->nav.popups->LastPopupName(), "language");
    // Ends the test here if the list has not built its third row, since the taps and checks below
    // go through it.
    ASSERT_NE(scene->Find("popups/language/card/list/content/list_item_2/row/check"), nullptr);
    EXPECT_TRUE(Find("popups/language/card/list/content/list_item_0/row/check").ActiveSelf());
    EXPECT_TRUE(Tap("popups/language/card/list/content/list_item_2/row"));
    Seconds(0.2f);
    EXPECT_EQ(Language().GetValue(), 2);
    EXPECT_TRUE(Find("popups/language/card/list/content/list_item_2/row/check").ActiveSelf());
    EXPECT_FALSE(Find("popups/language/card/list/content/list_item_0/row/check").ActiveSelf());
    // The menu behind both popups and the settings title between them have to change too, not only
    // the list that was tapped.
    EXPECT_EQ(Text("menu/play_button/label"), "Nouvelle partie");
    EXPECT_EQ(Text("popups/settings/card/title"), "Paramètres");

    canvas->PressBack();
    Seconds(0.5f);
    EXPECT_EQ(front->nav.popups->LastPopupName(), "settings");
    EXPECT_TRUE(Tap("popups/settings/card/theme_row/theme_dark"));
    Seconds(0.2f);
    EXPECT_EQ(Theme().GetValue(), 1);
    EXPECT_EQ(Find("popups/settings/card").GetComponent<engine::Image>()->color,
              engine::Color::FromHex("#1B1E26"));
    // The theme is applied to the open popup and to the screen behind it; both colours are checked
    // because they are different objects.
    EXPECT_EQ(Find("menu/background").GetComponent<engine::Image>()->color,
              engine::Color::FromHex("#12141A"));

    EXPECT_TRUE(Tap("popups/settings/card/close_button"));
    Seconds(0.5f);
    EXPECT_FALSE(front->nav.popups->IsPopupOpen());
}

// The four card titles share one size: the largest at which the longest one fits, in
// the language the player picks too.
TEST_F(MenuTest, TheCardTitlesShareOneSize) {
    // Collects the distinct title sizes, so a set of one element means all four agree. The check
    // inside also requires that each title fits at its own fontSize: a label that had to shrink
    // further on its own would look smaller than the rest although its fontSize matched.
    auto titleSizes = [this] {
        std::set<float> sizes;
        for (const char* card : {"daily_card", "journey_card", "battle_card", "explore_card"}) {
            auto& label = *Find(std::string("menu/") + card + "/title").GetComponent<engine::Label>();
            const float size = label.FittedFontSize(label.Object().Layout().sizeDelta);
            EXPECT_EQ(size, label.fontSize) << label.text << " fits at the shared size";
            sizes.insert(size);
        }
        return sizes;
    };
    const auto english = titleSizes();
    ASSERT_EQ(english.size(), 1u);
    EXPECT_LT(*english.begin(), UiKit::BUTTON_LABEL) << "Daily Challenge needs less than the full size";
    // Other words have other widths, so the shared size has to be worked out again after a
    // language change.
    Language().Save(5);
    LanguageChannel().Raise(5);
    Frames(3);
    EXPECT_EQ(Text("menu/daily_card/title"), "Sfida del giorno");
    EXPECT_EQ(titleSizes().size(), 1u);
}

TEST_F(MenuTest, SettingRowsWriteTheirPersistedSettings) {
    EXPECT_TRUE(Tap("menu/settings_button"));
    Seconds(0.5f);
    auto& vibration = *SearchDataFromResourcesFolder::Get<ISaveAndLoadData<bool>>(
        ResourcesPathGame::ENABLED_VIBRATION_SAVE_AND_LOAD_DATA);
    auto& limit = *SearchDataFromResourcesFolder::Get<ISaveAndLoadData<int>>(
        ResourcesPathGame::MISTAKES_LIMIT_NUMBER_SAVE_AND_LOAD_DATA);
    const bool before = vibration.GetValue();
    EXPECT_TRUE(Tap("popups/settings/card/vibration_toggle"));
    EXPECT_EQ(vibration.GetValue(), !before);
    // The flag is stored as an integer, 0 or 1, and -1 would mean that the tap wrote nothing.
    EXPECT_EQ(store.GetInt(vibration.GetKeyPrefix(), -1), before ? 0 : 1);

    const int start = limit.GetValue();
    EXPECT_TRUE(Tap("popups/settings/card/mistakes_limit_row/plus_button"));
    Frames(1);
    // One tap adds one, up to 9. The min keeps the test valid when the starting value is already
    // the highest.
    EXPECT_EQ(limit.GetValue(), std::min(start + 1, 9));
    EXPECT_EQ(Text("popups/settings/card/mistakes_limit_row/value"), std::to_string(limit.GetValue()));
    // From 9 it takes eight taps to reach 1, so twelve go past the end from any starting value.
    for (int i = 0; i < 12; ++i) {
        Tap("popups/settings/card/mistakes_limit_row/minus_button");
        Frames(1);
    }
    EXPECT_EQ(limit.GetValue(), 1) << "the stepper stops at its lowest value";
}

// Many popups opened and closed, languages and themes switched: run under
// AddressSanitizer, this is where a stale listener or pooled row would show.
TEST_F(MenuTest, TenThousandFramesOfPopupsStayConsistent) {
    const char* steps[] = {"menu/settings_button",
                           "popups/settings/card/language_row",
                           "popups/language/card/list/content/list_item_4/row",
                           "back",
                           "popups/settings/card/theme_row/theme_dark",
                           "popups/settings/card/theme_row/theme_light",
                           "popups/settings/card/close_button",
                           "menu/daily_card",
                           "back"};
    int step = 0;
    for (int frame = 0; frame < 10000; ++frame) {
        loop->Frame();
        // Acts on every 23rd frame, which makes 435 steps in 10000 frames, or about 48 rounds of
        // the nine entries.
        if (frame % 23 != 0) continue;
        const std::string target = steps[step++ % std::size(steps)];
        if (target == "back")
            canvas->PressBack();
        else if (engine::SceneObject* object = scene->Find(target))
            canvas->TapObject(*object);
        // The counter has already moved on, so this first fires at 40 and then ten times in all,
        // with the languages 1 to 6, 0, 1, 2 and 3. As 40 is not a multiple of 9, the switch falls
        // on a different entry of the round each time.
        if (step % 40 == 0) {
            Language().Save((step / 40) % 7);
            LanguageChannel().Raise(Language().GetValue());
        }
    }
    // The run stops at an arbitrary point of the round, so everything is closed and the menu shown
    // before the final state is checked.
    front->nav.popups->HideAllActivePopups();
    front->nav.screens->Show("menu");
    Seconds(1.0f);
    EXPECT_FALSE(front->nav.popups->IsPopupOpen());
    EXPECT_EQ(front->nav.screens->CurrentScreenId(), "menu");
    // Opening the popup again and again must not add children to it each time.
    EXPECT_LE(front->nav.popups->FindPopup("language")->Object().ChildCount(), 3u);
    EXPECT_FALSE(Text("menu/play_button/label").empty());
    // Each language index used during the run must have had a text in the table; one beyond its
    // columns would have been logged.
    EXPECT_EQ(CountLogged("Out Array Index"), 0u);
}

}  // namespace
