/*
 * Lays the main menu out at fixed coordinates under one stretched object and ties each button to a
 * navigation container or to a hook of the screen. Build adds the screen component before the
 * buttons, because the helpers store pointers in it and their handlers capture it by reference.
 * The navigation struct is captured by value instead, so a tap does not depend on the caller's
 * copy. Its screens container must be set before Build runs, since the finished screen is added to
 * its list; popups is first used when settings is tapped.
 */
#include "ui/MainMenuScreenBuilder.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SafeArea.h"
#include "ui/ConstValue.h"
#include "ui/MainMenuScreen.h"
#include "ui/ScreenBackBinding.h"
#include "ui/ThemeColors.h"
#include "ui/UIPopupContainer.h"
#include "ui/UIScreenContainer.h"
#include "ui/UiKit.h"
#include "ui/UniformTextSize.h"

namespace {

constexpr float LEFT = 90.0f;
constexpr float WIDTH = 900.0f;
constexpr float CARD_GAP = 24.0f;
// (900 - 24) / 2 = 438, so two cards and the gap between them fill the row exactly.
constexpr float CARD_WIDTH = (WIDTH - CARD_GAP) / 2.0f;
constexpr float CARD_HEIGHT = 336.0f;

// The two keys are looked up in the word table, while name becomes the object's path and screenId
// is what a tap asks the screen container to show.
struct ModeCard {
    const char* name;
    const char* titleKey;
    const char* subtitleKey;
    const char* icon;
    const char* screenId;
};

// The order sets the place in the grid: entries 0 and 1 form the upper row, 2 and 3 the lower. The
// loop in Build counts to four by itself, so adding or removing an entry means changing that bound
// too.
constexpr ModeCard CARDS[] = {
    {"daily_card", "mode_daily", "card_daily_subtitle", "Icons/calendar.svg",
     ConstValue::ScreenObjName::CALENDAR},
    {"journey_card", "mode_journey", "card_journey_subtitle", "Icons/map.svg",
     ConstValue::ScreenObjName::JOURNEY},
    {"battle_card", "mode_battle", "card_battle_subtitle", "Icons/swords.svg",
     ConstValue::ScreenObjName::VERSUS},
    {"explore_card", "mode_explore", "card_explore_subtitle", "Icons/compass.svg",
     ConstValue::ScreenObjName::EXPLORE},
};

// Returns the title label so that Build can put it in the group of equally sized titles.
engine::Label& BuildCard(engine::SceneObject& menu, const ModeCard& card, int index,
                         const NavigationRefs& nav) {
    // The remainder picks the column and the quotient the row: index 3 gives x = 90 + 462 = 552
    // and y = 420 + 360 = 780.
    const float x = LEFT + (index % 2) * (CARD_WIDTH + CARD_GAP);
    const float y = 420.0f + (index / 2) * (CARD_HEIGHT + CARD_GAP);
    engine::SceneObject& object = UiKit::Child(menu, card.name, x, y, CARD_WIDTH, CARD_HEIGHT);
    UiKit::Panel(object, ThemeColors::SURFACE, UiKit::POPUP_RADIUS);
    // The handler keeps its own string, so it does not hold on to the card reference.
    std::string screenId = card.screenId;
    object.AddComponent<engine::Button>().onClick.Bind([nav, screenId] { nav.screens->Show(screenId); });

    // The same 36 px margin above the disc and below a two-line subtitle.
    engine::SceneObject& disc = UiKit::Child(object, "disc", 36.0f, 36.0f, 96.0f, 96.0f);
    // A radius of 48 on a 96 px square makes a circle. It is no raycast target, so taps on it go
    // to the card's button.
    UiKit::Panel(disc, ThemeColors::ACCENT_SOFT, 48.0f).raycastTarget = false;
    UiKit::Icon(UiKit::Child(disc, "icon", 24.0f, 24.0f, 48.0f, 48.0f), card.icon, ThemeColors::ACCENT);
    auto& title = UiKit::Text(UiKit::Child(object, "title", 36.0f, 144.0f, CARD_WIDTH - 72.0f, 60.0f),
                              card.titleKey, UiKit::BUTTON_LABEL, true, ThemeColors::TEXT);
    title.horizontal = engine::HorizontalAlign::Left;
    auto& subtitle = UiKit::Text(UiKit::Child(object, "subtitle", 36.0f, 216.0f, CARD_WIDTH - 72.0f, 84.0f),
                                 card.subtitleKey, UiKit::CAPTION, false, ThemeColors::TEXT_SECONDARY);
    subtitle.horizontal = engine::HorizontalAlign::Left;
    // Keeps a one-line subtitle up by the title instead of centred in its two-line box.
    subtitle.vertical = engine::VerticalAlign::Top;
    return title;
}

// Builds the button and hands it and its caption label to the screen, which needs both pointers
// for SetContinueInfo.
void BuildContinue(engine::SceneObject& menu, MainMenuScreen& screen) {
    engine::SceneObject& object = UiKit::Child(menu, "continue_button", LEFT, 1176.0f, WIDTH, 156.0f);
    auto& face = UiKit::Panel(object, ThemeColors::ACCENT, 78.0f);
    face.outlineWidth = 4.0f;
    object.AddComponent<engine::Button>().onClick.Bind([&screen] { screen.onContinue.Invoke(); });
    UiKit::Text(UiKit::Child(object, "label", 48.0f, 24.0f, WIDTH - 96.0f, 60.0f), "menu_continue",
                UiKit::BUTTON_LABEL, true, ThemeColors::ACCENT);
    // Plain text rather than a word-table key, since the caption describes a particular game and
    // is written at run time.
    screen.continueDetails =
        &UiKit::PlainText(UiKit::Child(object, "details", 48.0f, 88.0f, WIDTH - 96.0f, 44.0f), "",
                          UiKit::CAPTION, false, ThemeColors::TEXT_SECONDARY);
    screen.continueButton = &object;
    // Stays hidden until SetContinueInfo is given a caption.
    object.SetActive(false);
}

void BuildBottomRow(engine::SceneObject& menu, MainMenuScreen& screen, const NavigationRefs& nav) {
    struct Entry {
        const char* name;
        const char* icon;
        const char* captionKey;
    };
    // The handlers below are chosen by position, so reordering these entries means reordering the
    // branches as well.
    constexpr Entry ENTRIES[] = {{"statistics_button", "Icons/chart.svg", "menu_statistics"},
                                 {"settings_button", "Icons/settings.svg", "menu_settings"},
                                 {"profile_button", "Icons/user.svg", "menu_profile"}};
    constexpr float COLUMN = 240.0f;
    for (int i = 0; i < 3; ++i) {
        // Columns are centred on 240, 540 and 840; less half of 240 that puts the left edges at
        // 120, 420 and 720, with 60 px between them.
        const float x = 540.0f + (i - 1) * 300.0f - COLUMN * 0.5f;
        engine::SceneObject& object = UiKit::Child(menu, ENTRIES[i].name, x, 1620.0f, COLUMN, 180.0f);
        auto& button = UiKit::RoundIconButton(object, ENTRIES[i].icon, ENTRIES[i].captionKey);
        if (i == 0)
            button.onClick.Bind([&screen] { screen.onStatistics.Invoke(); });
        else if (i == 1)
            button.onClick.Bind([nav] { nav.popups->OnShowPopup(ConstValue::POPUP_SETTINGS); });
        else
            button.onClick.Bind([&screen] { screen.onProfile.Invoke(); });
    }
}

}  // namespace

MainMenuScreen& MainMenuScreenBuilder::Build(engine::SceneObject& parent, const NavigationRefs& nav) {
    engine::SceneObject& menu = parent.AddChild(ConstValue::ScreenObjName::MENU);
    menu.Layout().Stretch();
    auto& screen = menu.AddComponent<MainMenuScreen>();
    screen.id = ConstValue::ScreenObjName::MENU;
    menu.AddComponent<engine::SafeArea>();
    engine::SceneObject& background = menu.AddChild("background");
    background.Layout().Stretch();
    UiKit::Panel(background, ThemeColors::BACKGROUND);

    UiKit::Text(UiKit::Child(menu, "title", LEFT, 168.0f, WIDTH, 150.0f), "app_title", UiKit::MENU_TITLE,
                true, ThemeColors::TEXT);
    // 500 + 80 / 2 = 540, the same centre line as the title above it.
    engine::SceneObject& accent = UiKit::Child(menu, "title_accent", 500.0f, 330.0f, 80.0f, 8.0f);
    UiKit::Panel(accent, ThemeColors::ACCENT, 4.0f).raycastTarget = false;

    // The four card titles share one size, so none looks smaller than its neighbours.
    auto& cardTitles = menu.AddComponent<UniformTextSize>();
    cardTitles.baseSize = UiKit::BUTTON_LABEL;
    for (int i = 0; i < 4; ++i) cardTitles.labels.push_back(&BuildCard(menu, CARDS[i], i, nav));
    BuildContinue(menu, screen);

    engine::SceneObject& play = UiKit::Child(menu, "play_button", LEFT, 1368.0f, WIDTH, UiKit::PILL_HEIGHT);
    UiKit::Pill(play, "menu_new_game", true).onClick.Bind([&screen] { screen.onNewGame.Invoke(); });

    BuildBottomRow(menu, screen, nav);
    ScreenBackBinding::Bind(screen, nav, "");
    // Listed last, once the buttons exist and the screen's pointers are set.
    nav.screens->allScreens.push_back(&screen);
    return screen;
}
