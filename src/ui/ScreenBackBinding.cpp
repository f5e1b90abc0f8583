/*
 * Installs a back handler that holds its own copies of nav and the screen id, so it does not rely
 * on Bind's arguments later.
 */
#include "ui/ScreenBackBinding.h"

#include "ui/UIPopupContainer.h"
#include "ui/UIScreen.h"
#include "ui/UIScreenContainer.h"

void ScreenBackBinding::Bind(UIScreen& screen, const NavigationRefs& nav, std::string backScreenId) {
    screen.OnBackExtendEvent.Bind([nav, backScreenId] {
        if (nav.popups && nav.popups->IsPopupOpen()) {
            nav.popups->HideLastPopup();
            return;
        }
        if (!backScreenId.empty() && nav.screens) nav.screens->Show(backScreenId);
    });
}
