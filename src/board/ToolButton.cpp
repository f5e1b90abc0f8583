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

void ToolButton::AddPill() {
    engine::SceneObject& object = disc->Object().AddChild("pill");
    object.Layout().anchorMin = object.Layout().anchorMax = {1.0f, 0.0f};
    object.Layout().anchoredPosition = {-6.0f, 10.0f};
    object.Layout().sizeDelta = {84.0f, 40.0f};
    pill = &object.AddComponent<engine::Image>();
    pill->cornerRadius = 20.0f;
    pill->raycastTarget = false;
    pillText = &FittedLabel::Add(object, "text", 24.0f, true);
    pillText->Object().Layout().Stretch(8.0f, 0.0f, 8.0f, 0.0f);
    SetPill(false);
}

void ToolButton::AddBadge() {
    engine::SceneObject& object = disc->Object().AddChild("badge");
    object.Layout().anchorMin = object.Layout().anchorMax = {1.0f, 0.0f};
    object.Layout().anchoredPosition = {-10.0f, 12.0f};
    object.Layout().sizeDelta = {48.0f, 48.0f};
    badge = &object.AddComponent<engine::Image>();
    badge->cornerRadius = 24.0f;
    badge->raycastTarget = false;
    BoardTheme::Tint(*badge, BoardColorPaths::ACCENT);
    badgeText = &FittedLabel::Add(object, "text", 26.0f, true);
    badgeText->Object().Layout().Stretch();
    BoardTheme::Tint(*badgeText, BoardColorPaths::ON_ACCENT);
}

void ToolButton::SetPill(bool on) {
    if (!pill) return;
    BoardTheme::Tint(*pill, on ? BoardColorPaths::ACCENT : BoardColorPaths::TOGGLE_OFF);
    BoardTheme::Tint(*pillText, on ? BoardColorPaths::ON_ACCENT : BoardColorPaths::TEXT);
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
