#include "board/ToolButton.h"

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

LocalizedText& Localize(engine::Label& label, std::string_view key) {
    auto* text = label.Object().GetComponent<LocalizedText>();
    if (!text) text = &label.Object().AddComponent<LocalizedText>();
    text->textInfo = &label;
    text->localizedVariable = &LocalizedStrings::Get(key);
    text->Refresh();
    return *text;
}

}  // namespace

ToolButton& ToolButton::Build(engine::SceneObject& parent, const char* name, const char* iconPath,
                              const std::string& captionText) {
    engine::SceneObject& object = parent.AddChild(name);
    object.Layout().sizeDelta = {WIDTH, HEIGHT};
    auto& tool = object.AddComponent<ToolButton>();
    tool.button = &object.AddComponent<engine::Button>();
    auto& hit = object.AddComponent<engine::Image>();
    hit.color = engine::Color{0, 0, 0, 0};

    engine::SceneObject& discObject = object.AddChild("disc");
    discObject.Layout().anchorMin = discObject.Layout().anchorMax = {0.5f, 0.0f};
    discObject.Layout().pivot = {0.5f, 0.0f};
    discObject.Layout().sizeDelta = {DISC_SIZE, DISC_SIZE};
    tool.disc = &discObject.AddComponent<engine::Image>();
    tool.disc->cornerRadius = DISC_SIZE * 0.5f;
    tool.disc->raycastTarget = false;
    BoardTheme::Tint(*tool.disc, BoardColorPaths::ACCENT_SOFT);

    engine::SceneObject& iconObject = discObject.AddChild("icon");
    iconObject.Layout().sizeDelta = {60.0f, 60.0f};
    tool.icon = &iconObject.AddComponent<engine::Image>();
    tool.icon->sprite = iconPath;
    tool.icon->raycastTarget = false;
    BoardTheme::Tint(*tool.icon, BoardColorPaths::ACCENT);

    tool.caption = &FittedLabel::Add(object, "caption", 32.0f, false);
    tool.caption->SetText(captionText);
    tool.caption->Object().Layout().anchorMin = {0.0f, 1.0f};
    tool.caption->Object().Layout().anchorMax = {1.0f, 1.0f};
    tool.caption->Object().Layout().pivot = {0.5f, 1.0f};
    tool.caption->Object().Layout().sizeDelta = {0.0f, 44.0f};
    BoardTheme::Tint(*tool.caption, BoardColorPaths::TEXT_SECONDARY);
    return tool;
}

// A pill or badge over the disc: its face sits in a ring of the screen's
// background, so it stays a shape of its own when the disc under it is filled
// with the same accent. Returns the face.
engine::Image& ToolButton::AddMark(const char* name, engine::Vec2 anchor, engine::Vec2 position,
                                   engine::Vec2 size) {
    engine::SceneObject& object = disc->Object().AddChild(name);
    object.Layout().anchorMin = object.Layout().anchorMax = anchor;
    object.Layout().anchoredPosition = position;
    object.Layout().sizeDelta = {size.x + 2.0f * MARK_RING, size.y + 2.0f * MARK_RING};
    auto& ring = object.AddComponent<engine::Image>();
    ring.cornerRadius = size.y * 0.5f + MARK_RING;
    ring.raycastTarget = false;
    BoardTheme::Tint(ring, BoardColorPaths::BACKGROUND);
    engine::SceneObject& faceObject = object.AddChild("face");
    faceObject.Layout().Stretch(MARK_RING, MARK_RING, MARK_RING, MARK_RING);
    auto& face = faceObject.AddComponent<engine::Image>();
    face.cornerRadius = size.y * 0.5f;
    face.raycastTarget = false;
    return face;
}

// The pill sits centred on the top edge of the disc, clear of the icon, as wide
// as the disc and a step on each side, so the longest word ("ВЫКЛ") keeps the
// caption size.
void ToolButton::AddPill() {
    pill = &AddMark("pill", {0.5f, 0.0f}, {0.0f, 0.0f}, {PILL_WIDTH, MARK_HEIGHT});
    pillText = &FittedLabel::Add(pill->Object(), "text", MARK_TEXT_SIZE, true);
    pillText->Object().Layout().Stretch(8.0f, 0.0f, 8.0f, 0.0f);
    SetPill(false);
}

// A round badge over the disc's top right corner, big enough for two digits.
void ToolButton::AddBadge() {
    badgeFace = &AddMark("badge", {1.0f, 0.0f}, {-8.0f, 10.0f}, {BADGE_SIZE, BADGE_SIZE});
    badge = badgeFace->Object().Parent()->GetComponent<engine::Image>();
    BoardTheme::Tint(*badgeFace, BoardColorPaths::ACCENT);
    badgeText = &FittedLabel::Add(badgeFace->Object(), "text", MARK_TEXT_SIZE, true);
    badgeText->Object().Layout().Stretch(4.0f, 0.0f, 4.0f, 0.0f);
    BoardTheme::Tint(*badgeText, BoardColorPaths::ON_ACCENT);
}

// Notes on fill the whole disc with the accent, the icon and the pill follow,
// so the state reads from across the room and not from the pill's word alone.
void ToolButton::SetPill(bool on) {
    if (!pill) return;
    BoardTheme::Tint(*pill, on ? BoardColorPaths::ACCENT : BoardColorPaths::TOGGLE_OFF);
    BoardTheme::Tint(*pillText, on ? BoardColorPaths::ON_ACCENT : BoardColorPaths::TEXT);
    BoardTheme::Tint(*disc, on ? BoardColorPaths::ACCENT : BoardColorPaths::ACCENT_SOFT);
    BoardTheme::Tint(*icon, on ? BoardColorPaths::ON_ACCENT : BoardColorPaths::ACCENT);
    pillLocalized = &Localize(*pillText, on ? PILL_ON_KEY : PILL_OFF_KEY);
}

void ToolButton::LocalizeCaption(std::string_view key) {
    if (caption) captionLocalized = &Localize(*caption, key);
}

void ToolButton::SetBadge(int count) {
    if (!badge) return;
    badge->Object().SetActive(count > 0);
    if (badgeText) badgeText->SetText(std::to_string(count));
}
