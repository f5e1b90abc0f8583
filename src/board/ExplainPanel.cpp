/*
 * Builds the card for an explained step once, hidden, and later only swaps what its three labels
 * read. Build lays out the children and pairs each label with a LocalizedText; Show points those
 * at the caller's title and body holders and at the pill's caption, then refreshes them. The two
 * buttons are handed out as public pointers, with no action attached here.
 */
#include "board/ExplainPanel.h"

#include "board/BoardColorPaths.h"
#include "board/BoardTheme.h"
#include "board/FittedLabel.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/LocalizedStrings.h"
#include "ui/LocalizedText.h"
#include "ui/StringLocalizedVariable.h"

namespace {

constexpr float PADDING = ExplainPanel::PADDING;
constexpr float CLOSE_SIZE = ExplainPanel::CLOSE_SIZE;
constexpr float PILL_HEIGHT = ExplainPanel::PILL_HEIGHT;

engine::Image& AddImage(engine::SceneObject& object, const char* color, float radius) {
    auto& image = object.AddComponent<engine::Image>();
    image.cornerRadius = radius;
    BoardTheme::Tint(image, color);
    return image;
}

LocalizedText& Localize(engine::Label& label) {
    // The holder stays unset here; Show supplies it before it calls Refresh.
    auto& text = label.Object().AddComponent<LocalizedText>();
    text.textInfo = &label;
    return text;
}

engine::Button& AddClose(engine::SceneObject& card) {
    engine::SceneObject& object = card.AddChild("close_button");
    // The key reaches 24 into the card's padding: x is 1008 - 48 - 96 + 24 = 888, so it ends at
    // 984, while the text column ends at 960.
    object.Layout().PlaceTopLeft(ExplainPanel::WIDTH - PADDING - CLOSE_SIZE + 24.0f, 12.0f, CLOSE_SIZE, CLOSE_SIZE);
    auto& hit = object.AddComponent<engine::Image>();
    // Invisible, but it makes the whole 96 square tappable around the 48 icon.
    hit.color = engine::Color{0, 0, 0, 0};
    engine::SceneObject& icon = object.AddChild("icon");
    icon.Layout().sizeDelta = {48.0f, 48.0f};
    auto& image = icon.AddComponent<engine::Image>();
    image.sprite = "Icons/close.svg";
    image.raycastTarget = false;
    BoardTheme::Tint(image, BoardColorPaths::TEXT_SECONDARY);
    return object.AddComponent<engine::Button>();
}

}  // namespace

ExplainPanel& ExplainPanel::Build(engine::SceneObject& screen) {
    engine::SceneObject& card = screen.AddChild("explain_panel");
    card.Layout().PlaceTopLeft(LEFT, TOP, WIDTH, HEIGHT);
    auto& panel = card.AddComponent<ExplainPanel>();
    // The card takes the taps meant for the tools and keys below it.
    AddImage(card, BoardColorPaths::SURFACE, 48.0f);
    auto& ring = AddImage(card.AddChild("ring"), BoardColorPaths::DIVIDER, 48.0f);
    ring.outlineWidth = 3.0f;
    ring.raycastTarget = false;
    ring.Object().Layout().Stretch();

    panel.title = &FittedLabel::Add(card, "title", TITLE_SIZE, true);
    // FittedLabel stops shrinking at 42 or more (three quarters of 56); this lower floor lets long
    // technique names shrink further.
    panel.title->minFontSize = MIN_TEXT_SIZE;
    panel.title->horizontal = engine::HorizontalAlign::Left;
    // The width is 816, so the title ends at 864, clear of the close key at 888.
    panel.title->Object().Layout().PlaceTopLeft(PADDING, TITLE_TOP, WIDTH - 2 * PADDING - CLOSE_SIZE, TITLE_HEIGHT);
    BoardTheme::Tint(*panel.title, BoardColorPaths::TEXT);
    panel.titleLocalized = &Localize(*panel.title);
    panel.close = &AddClose(card);

    panel.body = &card.AddChild("body").AddComponent<engine::Label>();
    panel.body->fontSize = BODY_SIZE;
    panel.body->wrap = true;
    panel.body->richText = false;
    panel.body->shrinkToFit = true;
    panel.body->minFontSize = MIN_TEXT_SIZE;
    panel.body->horizontal = engine::HorizontalAlign::Left;
    panel.body->vertical = engine::VerticalAlign::Top;
    // Runs from 120 down to 294, which leaves 24 above the pill's top at 474 - 36 - 120 = 318.
    panel.body->Object().Layout().PlaceTopLeft(PADDING, BODY_TOP, BODY_WIDTH, BODY_HEIGHT);
    BoardTheme::Tint(*panel.body, BoardColorPaths::TEXT);
    panel.bodyLocalized = &Localize(*panel.body);

    engine::SceneObject& pill = card.AddChild("next_button");
    pill.Layout().PlaceTopLeft(PADDING, HEIGHT - 36.0f - PILL_HEIGHT, WIDTH - 2 * PADDING, PILL_HEIGHT);
    AddImage(pill, BoardColorPaths::ACCENT, PILL_HEIGHT * 0.5f);
    panel.next = &pill.AddComponent<engine::Button>();
    panel.nextLabel = &FittedLabel::Add(pill, "label", 48.0f, true);
    panel.nextLabel->minFontSize = MIN_TEXT_SIZE;
    panel.nextLabel->Object().Layout().Stretch(PADDING, 0, PADDING, 0);
    BoardTheme::Tint(*panel.nextLabel, BoardColorPaths::ON_ACCENT);
    panel.nextLocalized = &Localize(*panel.nextLabel);
    card.SetActive(false);
    return panel;
}

void ExplainPanel::Show(IVariable<std::string>& titleText, IVariable<std::string>& bodyText, const char* nextKey) {
    Object().SetActive(true);
    // Only addresses are kept, so both holders must outlive the card's use of them, and a change
    // to a holder's content shows only after another refresh.
    titleLocalized->localizedVariable = &titleText;
    bodyLocalized->localizedVariable = &bodyText;
    nextLocalized->localizedVariable = &LocalizedStrings::Get(nextKey);
    for (LocalizedText* text : {titleLocalized, bodyLocalized, nextLocalized}) text->Refresh();
}

void ExplainPanel::Hide() {
    Object().SetActive(false);
}

bool ExplainPanel::IsShown() const {
    return Object().ActiveSelf();
}
