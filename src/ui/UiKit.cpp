/*
 * Puts interface pieces together by adding engine components to scene objects that the caller
 * supplies. Panel, Icon, Text and PlainText first add their graphic and then hand the object to
 * Theme, which attaches the component that colours it; Pill, RoundIconButton and ScreenBackground
 * are composed from these. SetRole later looks up the component Theme attached and changes it in
 * place. The class keeps no state, so everything built lives on the scene objects.
 */
#include "ui/UiKit.h"

#include <algorithm>
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SafeArea.h"
#include "ui/GetColorFromChangeValueSetting.h"
#include "ui/LocalizedStrings.h"
#include "ui/LocalizedText.h"
#include "ui/StringLocalizedVariable.h"
#include "ui/ThemeColors.h"
#include "ui/UIGraphicChangeColorFromTheme.h"

// Adds a new recolouring component on each call, so it is for an object's first role; a later
// change goes through SetRole, which reuses the component.
void UiKit::Theme(engine::SceneObject& object, std::string_view role, bool keepAlpha) {
    auto& recolour = object.AddComponent<UIGraphicChangeColorFromTheme>();
    recolour.getColorFromTheme = ThemeColors::Get(role);
    recolour.useAlphaOfGraphic = keepAlpha;
    // Also at once, so an element made while a theme is on never shows the
    // default for a frame.
    recolour.changeColorImmediatelyObjectDeActive = true;
    recolour.Refresh();
}

// keepAlpha is written on each call, so leaving it out switches off an alpha that an earlier call
// asked to keep.
void UiKit::SetRole(engine::SceneObject& object, std::string_view role, bool keepAlpha) {
    auto* recolour = object.GetComponent<UIGraphicChangeColorFromTheme>();
    if (!recolour) {
        Theme(object, role, keepAlpha);
        return;
    }
    recolour->getColorFromTheme = ThemeColors::Get(role);
    recolour->useAlphaOfGraphic = keepAlpha;
    recolour->Refresh();
}

// The image is added before Theme so that the object already has a graphic when the colour is
// first refreshed.
engine::Image& UiKit::Panel(engine::SceneObject& object, std::string_view role, float cornerRadius) {
    auto& image = object.AddComponent<engine::Image>();
    image.cornerRadius = cornerRadius;
    Theme(object, role);
    return image;
}

engine::Image& UiKit::Icon(engine::SceneObject& object, std::string_view sprite, std::string_view role) {
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = std::string(sprite);
    // Lets a tap pass through the picture to the control it decorates.
    image.raycastTarget = false;
    Theme(object, role);
    return image;
}

engine::Label& UiKit::Text(engine::SceneObject& object, std::string_view key, float size, bool bold,
                           std::string_view role) {
    auto& label = object.AddComponent<engine::Label>();
    label.fontSize = size;
    label.bold = bold;
    label.shrinkToFit = true;
    // The lower limit never exceeds the asked size: a 112 title may shrink to 32, while a text of
    // 24 keeps 24 as its limit.
    label.minFontSize = std::min(size, CAPTION);
    auto& localized = object.AddComponent<LocalizedText>();
    // Stores the address of the table's entry, so that entry has to outlive the label.
    localized.localizedVariable = &LocalizedStrings::Get(key);
    localized.Refresh();
    Theme(object, role);
    return label;
}

// Has no LocalizedText, so the text stays as given until the caller sets another; words that
// depend on the language need Text or a caller that updates them.
engine::Label& UiKit::PlainText(engine::SceneObject& object, std::string text, float size, bool bold,
                                std::string_view role) {
    auto& label = object.AddComponent<engine::Label>();
    label.text = std::move(text);
    label.fontSize = size;
    label.bold = bold;
    label.shrinkToFit = true;
    label.minFontSize = std::min(size, CAPTION);
    Theme(object, role);
    return label;
}

// The radius is half of PILL_HEIGHT, 60, which gives half-circle ends only on an object 120 tall;
// the caller sets that size, as nothing here does.
engine::Button& UiKit::Pill(engine::SceneObject& object, std::string_view key, bool primary) {
    auto& face = Panel(object, primary ? ThemeColors::ACCENT : ThemeColors::ACCENT, PILL_HEIGHT * 0.5f);
    if (!primary) face.outlineWidth = 4.0f;
    auto& button = object.AddComponent<engine::Button>();
    engine::SceneObject& caption = object.AddChild("label");
    caption.Layout().Stretch(24.0f, 0.0f, 24.0f, 0.0f);
    Text(caption, key, BUTTON_LABEL, true, primary ? ThemeColors::ON_ACCENT : ThemeColors::ACCENT);
    return button;
}

// The object's width must be set before this call, because the disc and caption are placed from it
// once: at a width of 200 the disc starts at 40. The caption ends at 132 + 44 = 176, so the object
// should be at least that tall.
engine::Button& UiKit::RoundIconButton(engine::SceneObject& object, std::string_view sprite,
                                       std::string_view captionKey) {
    auto& button = object.AddComponent<engine::Button>();
    // A clear face so the whole column (disc and caption) takes the tap.
    auto& hit = object.AddComponent<engine::Image>();
    hit.color = {0.0f, 0.0f, 0.0f, 0.0f};
    engine::SceneObject& disc =
        Child(object, "disc", (object.Layout().sizeDelta.x - 120.0f) * 0.5f, 0.0f, 120.0f, 120.0f);
    Panel(disc, ThemeColors::SURFACE, 60.0f).raycastTarget = false;
    engine::SceneObject& icon = Child(disc, "icon", 30.0f, 30.0f, 60.0f, 60.0f);
    Icon(icon, sprite, ThemeColors::TEXT);
    engine::SceneObject& caption = Child(object, "caption", 0.0f, 132.0f, object.Layout().sizeDelta.x, 44.0f);
    Text(caption, captionKey, CAPTION, false, ThemeColors::TEXT_SECONDARY);
    return button;
}

// Call it before adding the screen's content: siblings are drawn in order, so a background added
// later would cover what is already there.
void UiKit::ScreenBackground(engine::SceneObject& screen) {
    engine::SceneObject& background = screen.AddChild("background");
    background.Layout().Stretch();
    Panel(background, ThemeColors::BACKGROUND).raycastTarget = true;
    screen.AddComponent<engine::SafeArea>();
}

engine::SceneObject& UiKit::Child(engine::SceneObject& parent, std::string name, float x, float y,
                                  float width, float height) {
    engine::SceneObject& child = parent.AddChild(std::move(name));
    child.Layout().PlaceTopLeft(x, y, width, height);
    return child;
}
