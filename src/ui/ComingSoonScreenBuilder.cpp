/*
 * Builds a placeholder screen: background, back button, header and a centred card with an icon
 * disc and two texts. The caller supplies the id, the header's key and the icon, while the card's
 * title and body keys are fixed. At the end the screen is bound to go back to the menu and added
 * to nav.screens, which must not be null.
 */
#include "ui/ComingSoonScreenBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/ConstValue.h"
#include "ui/ScreenBackBinding.h"
#include "ui/ThemeColors.h"
#include "ui/UIScreenContainer.h"
#include "ui/UIScreenEmpty.h"
#include "ui/UiKit.h"

UIScreen& ComingSoonScreenBuilder::Build(engine::SceneObject& parent, const NavigationRefs& nav,
                                         const std::string& id, std::string_view titleKey,
                                         std::string_view iconSprite) {
    engine::SceneObject& object = parent.AddChild(id);
    object.Layout().Stretch();
    auto& screen = object.AddComponent<UIScreenEmpty>();
    screen.id = id;
    UiKit::ScreenBackground(object);
    engine::SceneObject& content = object;

    engine::SceneObject& back = UiKit::Child(content, "back_button", 36.0f, 72.0f, 120.0f, 120.0f);
    // The lambda keeps a reference to the screen, which lives on an ancestor of this button.
    back.AddComponent<engine::Button>().onClick.Bind([&screen] { screen.Back(); });
    // Alpha 0 hides the button's own image, so just the 60-unit icon shows, centred by a margin of
    // 30 in the 120-unit square.
    back.AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.0f};
    UiKit::Icon(UiKit::Child(back, "icon", 30.0f, 30.0f, 60.0f, 60.0f), "Icons/back.svg", ThemeColors::TEXT);

    engine::SceneObject& header = UiKit::Child(content, "header", 180.0f, 72.0f, 720.0f, 120.0f);
    UiKit::Text(header, titleKey, UiKit::SCREEN_HEADER, true, ThemeColors::TEXT);

    engine::SceneObject& card = UiKit::Child(content, "card", 90.0f, 660.0f, 900.0f, 560.0f);
    UiKit::Panel(card, ThemeColors::SURFACE, UiKit::POPUP_RADIUS).raycastTarget = false;
    engine::SceneObject& disc = UiKit::Child(card, "disc", 378.0f, 72.0f, 144.0f, 144.0f);
    // A radius of 72 is half of 144, which makes the panel a circle; 378 + 144 + 378 = 900 centres
    // it in the card.
    UiKit::Panel(disc, ThemeColors::ACCENT_SOFT, 72.0f).raycastTarget = false;
    UiKit::Icon(UiKit::Child(disc, "icon", 36.0f, 36.0f, 72.0f, 72.0f), iconSprite, ThemeColors::ACCENT);
    UiKit::Text(UiKit::Child(card, "title", 48.0f, 252.0f, 804.0f, 72.0f), "coming_soon_title",
                UiKit::POPUP_TITLE, true, ThemeColors::TEXT);
    UiKit::Text(UiKit::Child(card, "body", 72.0f, 348.0f, 756.0f, 140.0f), "coming_soon_body", UiKit::BODY,
                false, ThemeColors::TEXT_SECONDARY);

    ScreenBackBinding::Bind(screen, nav, ConstValue::ScreenObjName::MENU);
    nav.screens->allScreens.push_back(&screen);
    return screen;
}
