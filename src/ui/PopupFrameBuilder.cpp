/*
 * Assembles a hidden-by-name popup shell under nav.popupsRoot: backdrop first, then the card with
 * title and close pill, and finally the registration with nav.popups. Callers put their own
 * content on the returned card, between the two y bounds of the frame. Both nav.popupsRoot and
 * nav.popups must be set, since they are used without a check.
 */
#include "ui/PopupFrameBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/FullWindowArea.h"
#include "engine/ui/Image.h"
#include "ui/ButtonCloseCurrentPopup.h"
#include "ui/ThemeColors.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupContainer.h"
#include "ui/UiKit.h"

// Hands the longer overload a callback that adds a plain UIPopup.
PopupFrameBuilder::Frame PopupFrameBuilder::Build(const NavigationRefs& nav, const std::string& name,
                                                  std::string_view titleKey, float cardHeight) {
    return Build(nav, name, titleKey, cardHeight,
                 [](engine::SceneObject& object) -> UIPopup& { return object.AddComponent<UIPopup>(); });
}

PopupFrameBuilder::Frame PopupFrameBuilder::Build(const NavigationRefs& nav, const std::string& name,
                                                  std::string_view titleKey, float cardHeight,
                                                  const AddPopup& addPopup) {
    engine::SceneObject& object = nav.popupsRoot->AddChild(name);
    object.Layout().Stretch();
    // The callback has to add its component to this very object and return it; the fields set
    // below go to that instance.
    auto& popup = addPopup(object);
    popup.popupName = name;
    popup.animType = UIPopup::AnimType::Fade;

    // Added before the card so that it lies behind it.
    engine::SceneObject& backdrop = Backdrop(object);
    backdrop.AddComponent<ButtonCloseCurrentPopup>().popupContainer = nav.popups;

    engine::SceneObject& card = object.AddChild("card");
    // Centred by its anchors: the popup's move positions are offsets from the
    // centre, and a fading popup stays where it is.
    card.Layout().anchorMin = card.Layout().anchorMax = card.Layout().pivot = {0.5f, 0.5f};
    card.Layout().anchoredPosition = {0.0f, 0.0f};
    card.Layout().sizeDelta = {UiKit::POPUP_WIDTH, cardHeight};
    popup.beginMove = popup.centerMove = popup.endMove = {0.0f, 0.0f};
    UiKit::Panel(card, ThemeColors::SURFACE, UiKit::POPUP_RADIUS);
    popup.animContainer = &card;

    engine::SceneObject& title = UiKit::Child(card, "title", 48.0f, 48.0f, UiKit::POPUP_WIDTH - 96.0f, 72.0f);
    UiKit::Text(title, titleKey, UiKit::POPUP_TITLE, true, ThemeColors::TEXT);

    // Measured up from the card's lower edge, so the pill keeps its 48 px margin at any card
    // height.
    const float closeTop = cardHeight - 48.0f - UiKit::PILL_HEIGHT;
    engine::SceneObject& close =
        UiKit::Child(card, "close_button", 48.0f, closeTop, UiKit::POPUP_WIDTH - 96.0f, UiKit::PILL_HEIGHT);
    UiKit::Pill(close, "button_close", false);
    close.AddComponent<ButtonCloseCurrentPopup>().popupContainer = nav.popups;

    nav.popups->AddPopup(name, popup);
    // Content starts at 48 + 72 + 36 = 156: top margin, title height and a gap. It ends 36 px
    // above the pill.
    return {&popup, &card, 48.0f + 72.0f + 36.0f, closeTop - 36.0f};
}

engine::SceneObject& PopupFrameBuilder::Backdrop(engine::SceneObject& popupObject) {
    engine::SceneObject& backdrop = popupObject.AddChild("backdrop");
    backdrop.AddComponent<engine::FullWindowArea>();
    UiKit::Panel(backdrop, ThemeColors::BACKDROP);
    return backdrop;
}
