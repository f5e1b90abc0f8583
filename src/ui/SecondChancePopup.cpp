/*
 * Puts the second-chance behaviour on a popup made by DecisionPopupBuilder and turns its two
 * buttons into scene hooks. The primary button goes through the optional gate to PlayOn, the
 * secondary one straight to Decline. Both paths hide the popup before they invoke their hook.
 */
#include "ui/SecondChancePopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/ConstValue.h"
#include "ui/DecisionPopupBuilder.h"
#include "ui/ThemeColors.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupContainer.h"

SecondChancePopup& SecondChancePopup::Build(const NavigationRefs& nav) {
    const auto made = DecisionPopupBuilder::Build(
        nav, ConstValue::POPUP_SECOND_CHANCE,
        {"second_chance_title", "second_chance_caption", "second_chance_accept", "second_chance_decline",
         "Icons/heart.svg", ThemeColors::ACCENT_SOFT, ThemeColors::ACCENT});
    auto& popup = made.popup->Object().AddComponent<SecondChancePopup>();
    popup.nav = nav;
    popup.popup = made.popup;
    popup.infoText = made.message;
    made.primary->onClick.Bind([&popup] { popup.Accept(); });
    made.secondary->onClick.Bind([&popup] { popup.Decline(); });
    return popup;
}

void SecondChancePopup::Open(const std::string& secondChanceInfoText) {
    if (infoText) infoText->text = secondChanceInfoText;
    if (nav.popups) nav.popups->OnShowPopup(ConstValue::POPUP_SECOND_CHANCE);
}

// The popup closes first, so whatever the choice opens next sits on top.
void SecondChancePopup::Accept() {
    if (!acceptGate) {
        PlayOn();
        return;
    }
    // The popup stays up while the gate decides; if proceed is never called, neither hook runs.
    // The callback keeps a plain pointer to this component, which must still exist when it is
    // called.
    acceptGate([this] { PlayOn(); });
}

void SecondChancePopup::PlayOn() {
    Close();
    onSecondChanceAccepted.Invoke();
}

void SecondChancePopup::Decline() {
    Close();
    onSecondChanceDeclined.Invoke();
}

void SecondChancePopup::Close() {
    if (nav.popups) nav.popups->Hide(ConstValue::POPUP_SECOND_CHANCE);
}
