#include "ui/ButtonCloseCurrentPopup.h"

#include "ui/UIPopupContainer.h"

// A click rather than any release, so a press that slides off the button
// (a scroll, a change of mind) closes nothing.
void ButtonCloseCurrentPopup::OnPointerClick(const engine::PointerEventData&) {
    if (popupContainer) popupContainer->HideLastPopup();
}
