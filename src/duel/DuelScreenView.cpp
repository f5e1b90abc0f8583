/*
 * Builds the versus screen's object tree in code, on a layout 1080 units wide, and keeps pointers
 * to the parts that change later. Build makes the screen first, then the header, the two cards,
 * the disc between them, the text lines and the play button, and last registers the screen for
 * navigation. The remaining methods only write through the kept pointers and do nothing where one
 * is null. Nothing here starts a search or a duel.
 */
#include "duel/DuelScreenView.h"

#include "duel/DuelIdentityCard.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/ConstValue.h"
#include "ui/LocalizedStrings.h"
#include "ui/StringLocalizedVariable.h"
#include "ui/LocalizedText.h"
#include "ui/ScreenBackBinding.h"
#include "ui/ThemeColors.h"
#include "ui/UIScreenContainer.h"
#include "ui/UIScreenEmpty.h"
#include "ui/UiKit.h"

namespace {

constexpr float CARDS_TOP = 372.0f;
constexpr float CARD_SIDE = 60.0f;
constexpr float VS_DISC = 132.0f;

void BuildHeader(engine::SceneObject& object, UIScreen& screen) {
    engine::SceneObject& back = UiKit::Child(object, "back_button", 36.0f, 72.0f, 120.0f, 120.0f);
    back.AddComponent<engine::Button>().onClick.Bind([&screen] { screen.Back(); });
    // Alpha is zero, so only the 60-unit icon inside the 120-unit button is seen.
    back.AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.0f};
    UiKit::Icon(UiKit::Child(back, "icon", 30.0f, 30.0f, 60.0f, 60.0f), "Icons/back.svg", ThemeColors::TEXT);
    UiKit::Text(UiKit::Child(object, "header", 180.0f, 72.0f, 720.0f, 120.0f), "mode_battle",
                UiKit::SCREEN_HEADER, true, ThemeColors::TEXT);
    auto& intro = UiKit::Text(UiKit::Child(object, "intro", 96.0f, 228.0f, 888.0f, 108.0f), "duel_intro",
                              UiKit::BODY, false, ThemeColors::TEXT_SECONDARY);
    intro.wrap = true;
}

void BuildVersusDisc(engine::SceneObject& object) {
    // The disc is centred across the screen, with its left edge at (1080 - 132) / 2 = 474. Its
    // middle lies half an avatar plus 48 units below the top of the cards, so it follows a change
    // of CARDS_TOP or AVATAR.
    engine::SceneObject& disc = UiKit::Child(object, "vs", (1080.0f - VS_DISC) * 0.5f,
                                             CARDS_TOP + DuelIdentityCard::AVATAR * 0.5f + 48.0f - VS_DISC * 0.5f,
                                             VS_DISC, VS_DISC);
    UiKit::Panel(disc, ThemeColors::ACCENT, VS_DISC * 0.5f).raycastTarget = false;
    UiKit::Icon(UiKit::Child(disc, "icon", 30.0f, 30.0f, VS_DISC - 60.0f, VS_DISC - 60.0f), "Icons/swords.svg",
                ThemeColors::ON_ACCENT);
}

}  // namespace

DuelScreenView& DuelScreenView::Build(engine::SceneObject& parent, const NavigationRefs& nav) {
    engine::SceneObject& object = parent.AddChild(ConstValue::ScreenObjName::VERSUS);
    object.Layout().Stretch();
    auto& screen = object.AddComponent<UIScreenEmpty>();
    screen.id = ConstValue::ScreenObjName::VERSUS;
    UiKit::ScreenBackground(object);
    auto& view = object.AddComponent<DuelScreenView>();
    view.screen = &screen;

    BuildHeader(object, screen);
    view.me = &DuelIdentityCard::Build(object, "me", CARD_SIDE, CARDS_TOP);
    // Measured from the right edge, so this card keeps the same 60-unit margin as the left one
    // whatever the card width.
    view.opponent =
        &DuelIdentityCard::Build(object, "opponent", 1080.0f - CARD_SIDE - DuelIdentityCard::WIDTH, CARDS_TOP);
    BuildVersusDisc(object);

    // The text lines hang from the bottom of the cards and move with the card height, while the
    // play button below has a fixed position.
    const float below = CARDS_TOP + DuelIdentityCard::HEIGHT + 4.0f * UiKit::STEP;
    view.difficulty = &UiKit::PlainText(UiKit::Child(object, "difficulty", 90.0f, below, 900.0f, 72.0f), "",
                                        UiKit::BODY, true, ThemeColors::TEXT);
    engine::SceneObject& status = UiKit::Child(object, "status", 90.0f, below + 96.0f, 900.0f, 72.0f);
    // Built with a real key, then the localized text and its label are fetched from the object for
    // ShowStatus to use.
    UiKit::Text(status, "duel_found", UiKit::BODY, false, ThemeColors::ACCENT);
    view.statusText = status.GetComponent<LocalizedText>();
    view.status = status.GetComponent<engine::Label>();
    // Must follow the two fetches above: ShowStatus returns early while either pointer is null,
    // and the text of "duel_found" would stay.
    view.ShowStatus("");

    view.playButton =
        &UiKit::Pill(UiKit::Child(object, "play_button", 90.0f, 1596.0f, 900.0f, UiKit::PILL_HEIGHT), "duel_play", true);

    ScreenBackBinding::Bind(screen, nav, ConstValue::ScreenObjName::MENU);
    // nav.screens must be set before Build is called, as it is used here without a check.
    nav.screens->allScreens.push_back(&screen);
    return view;
}

void DuelScreenView::ShowStatus(const char* key) {
    if (!statusText || !status) return;
    const bool empty = key == nullptr || *key == '\0';
    // An empty key also detaches the variable, so the localized text no longer holds the previous
    // key once the label is blank.
    statusText->localizedVariable = empty ? nullptr : static_cast<IVariable<std::string>*>(&LocalizedStrings::Get(key));
    if (empty)
        status->SetText("");
    else
        statusText->Refresh();
}

void DuelScreenView::ShowDifficultyName(const std::string& name) {
    if (difficulty) difficulty->SetText(name);
}

void DuelScreenView::SetSearching(bool searching) {
    if (playButton) playButton->interactable = !searching;
}
