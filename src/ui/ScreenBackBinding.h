#pragma once
// What the back key means on the front end's screens: close the top popup
// when one is open, otherwise go back to the menu (nothing on the menu).
#include <string>

#include "ui/NavigationRefs.h"

class UIScreen;

class ScreenBackBinding {
public:
    static void Bind(UIScreen& screen, const NavigationRefs& nav, std::string backScreenId);
};
