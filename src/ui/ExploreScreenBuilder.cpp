/*
 * Builds the explore screen as one tree: a stretched background, a top row with the back button
 * and header, and a card laid out at fixed positions. Build makes the ExploreScreen component
 * first, because BuildTop and BuildCard bind button handlers to it, and BuildCard stores in it the
 * picture and labels that ShowDay later rewrites. At the end it sets the way back to the menu and
 * registers the screen with the container.
 */
#include "ui/ExploreScreenBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SafeArea.h"
#include "ui/ConstValue.h"
#include "ui/ExploreScreen.h"
#include "ui/LocalizedText.h"
#include "ui/ScreenBackBinding.h"
#include "ui/ThemeColors.h"
#include "ui/UIScreenContainer.h"
#include "ui/UiKit.h"

namespace {

constexpr float CARD_X = 90.0f;
constexpr float CARD_Y = 300.0f;
constexpr float CARD_WIDTH = UiKit::POPUP_WIDTH;
constexpr float CARD_HEIGHT = 1212.0f;
constexpr float INNER = 72.0f;  // six spacing steps
// Keeps INNER free on both sides, so texts are 144 narrower than the card.
constexpr float TEXT_WIDTH = CARD_WIDTH - 2.0f * INNER;

void BuildTop(engine::SceneObject& object, ExploreScreen& screen) {
    engine::SceneObject& back = UiKit::Child(object, "back_button", 36.0f, 72.0f, 120.0f, 120.0f);
    // The handler holds a reference to the screen, which sits on the object this button is built
    // under.
    back.AddComponent<engine::Button>().onClick.Bind([&screen] { screen.Back(); });
    back.AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.0f};
    UiKit::Icon(UiKit::Child(back, "icon", 30.0f, 30.0f, 60.0f, 60.0f), "Icons/back.svg", ThemeColors::TEXT);
    engine::SceneObject& header = UiKit::Child(object, "header", 180.0f, 72.0f, 720.0f, 120.0f);
    UiKit::Text(header, "mode_explore", UiKit::SCREEN_HEADER, true, ThemeColors::TEXT);
}

// Gives null when the label's object has no LocalizedText; ShowDay then skips that text.
LocalizedText* Localized(engine::Label& label) {
    return label.Object().GetComponent<LocalizedText>();
}

void BuildCard(engine::SceneObject& object, ExploreScreen& screen) {
    engine::SceneObject& card = UiKit::Child(object, "card", CARD_X, CARD_Y, CARD_WIDTH, CARD_HEIGHT);
    UiKit::Panel(card, ThemeColors::SURFACE, UiKit::POPUP_RADIUS).raycastTarget = false;

    // The y positions are added up by hand: the body ends at 564 + 240 = 804 and the chip starts
    // 24 lower at 828. A taller row means moving the rows under it and raising CARD_HEIGHT. The
    // last row ends at 1152, which leaves 60 below it, as above the first.
    UiKit::Text(UiKit::Child(card, "today", INNER, 60.0f, TEXT_WIDTH, 48.0f), "explore_today", UiKit::CAPTION, true,
                ThemeColors::TEXT_SECONDARY);
    engine::SceneObject& disc = UiKit::Child(card, "disc", (CARD_WIDTH - 288.0f) * 0.5f, 132.0f, 288.0f, 288.0f);
    // A radius of 144, half the side, rounds the square into a circle.
    UiKit::Panel(disc, ThemeColors::ACCENT_SOFT, 144.0f).raycastTarget = false;
    // Picture and texts start from the screen's default variant, Killer, until ShowDay sets the
    // day's.
    screen.picture = &UiKit::Icon(UiKit::Child(disc, "picture", 60.0f, 60.0f, 168.0f, 168.0f),
                                  ExploreScreen::PictureOf(screen.variant), ThemeColors::ACCENT);

    auto& title = UiKit::Text(UiKit::Child(card, "title", INNER, 468.0f, TEXT_WIDTH, 72.0f),
                              ExploreScreen::TitleKey(screen.variant), UiKit::POPUP_TITLE, true, ThemeColors::TEXT);
    screen.title = Localized(title);
    auto& body = UiKit::Text(UiKit::Child(card, "body", INNER, 564.0f, TEXT_WIDTH, 240.0f),
                             ExploreScreen::BodyKey(screen.variant), UiKit::BODY, false, ThemeColors::TEXT_SECONDARY);
    body.vertical = engine::VerticalAlign::Top;
    screen.body = Localized(body);

    engine::SceneObject& chip = UiKit::Child(card, "rules", INNER, 828.0f, TEXT_WIDTH, 84.0f);
    UiKit::Panel(chip, ThemeColors::BACKGROUND, 42.0f).raycastTarget = false;
    UiKit::Text(UiKit::Child(chip, "text", 24.0f, 0.0f, TEXT_WIDTH - 48.0f, 84.0f), "explore_rules", UiKit::CAPTION,
                false, ThemeColors::TEXT);

    engine::SceneObject& play = UiKit::Child(card, "play_button", INNER, 960.0f, TEXT_WIDTH, UiKit::PILL_HEIGHT);
    UiKit::Pill(play, "button_play", true).onClick.Bind([&screen] { screen.onPlay.Invoke(); });
    // The pill makes its own label, so it has to be looked up here for ShowDay to switch it
    // between play and continue.
    if (auto* label = play.GetComponentInChildren<LocalizedText>(true)) screen.playLabel = label;

    UiKit::Text(UiKit::Child(card, "new_each_day", INNER, 1104.0f, TEXT_WIDTH, 48.0f), "explore_new_each_day",
                UiKit::CAPTION, false, ThemeColors::TEXT_SECONDARY);
}

}  // namespace

ExploreScreen& ExploreScreenBuilder::Build(engine::SceneObject& parent, const NavigationRefs& nav) {
    engine::SceneObject& object = parent.AddChild(ConstValue::ScreenObjName::EXPLORE);
    object.Layout().Stretch();
    auto& screen = object.AddComponent<ExploreScreen>();
    screen.id = ConstValue::ScreenObjName::EXPLORE;
    engine::SceneObject& background = object.AddChild("background");
    background.Layout().Stretch();
    UiKit::Panel(background, ThemeColors::BACKGROUND).raycastTarget = true;
    object.AddComponent<engine::SafeArea>();
    BuildTop(object, screen);
    BuildCard(object, screen);
    ScreenBackBinding::Bind(screen, nav, ConstValue::ScreenObjName::MENU);
    // The container is used without a null check, so nav.screens must be set before Build is
    // called.
    nav.screens->allScreens.push_back(&screen);
    return screen;
}
