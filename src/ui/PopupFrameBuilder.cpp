#include "ui/PopupFrameBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/ButtonCloseCurrentPopup.h"
#include "ui/ThemeColors.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupContainer.h"
#include "ui/UiKit.h"

PopupFrameBuilder::Frame PopupFrameBuilder::Build(const NavigationRefs& nav, const std::string& name,
                                                  std::string_view titleKey, float cardHeight) {
    engine::SceneObject& object = nav.popupsRoot->AddChild(name);
    object.Layout().Stretch();
    auto& popup = object.AddComponent<UIPopup>();
    popup.popupName = name;
    popup.animType = UIPopup::AnimType::Fade;

    engine::SceneObject& backdrop = object.AddChild("backdrop");
    backdrop.Layout().Stretch();
    UiKit::Panel(backdrop, ThemeColors::BACKDROP);
    backdrop.AddComponent<ButtonCloseCurrentPopup>().popupContainer = nav.popups;

    engine::SceneObject& card = object.AddChild("card");
    card.Layout().PlaceCentered(540.0f, 960.0f, UiKit::POPUP_WIDTH, cardHeight);
    UiKit::Panel(card, ThemeColors::SURFACE, UiKit::POPUP_RADIUS);
    popup.animContainer = &card;

    engine::SceneObject& title = UiKit::Child(card, "title", 48.0f, 48.0f, UiKit::POPUP_WIDTH - 96.0f, 72.0f);
    UiKit::Text(title, titleKey, UiKit::POPUP_TITLE, true, ThemeColors::TEXT);

    const float closeTop = cardHeight - 48.0f - UiKit::PILL_HEIGHT;
    engine::SceneObject& close =
        UiKit::Child(card, "close_button", 48.0f, closeTop, UiKit::POPUP_WIDTH - 96.0f, UiKit::PILL_HEIGHT);
    UiKit::Pill(close, "button_close", false);
    close.AddComponent<ButtonCloseCurrentPopup>().popupContainer = nav.popups;

    nav.popups->AddPopup(name, popup);
    return {&popup, &card, 48.0f + 72.0f + 36.0f, closeTop - 36.0f};
}
