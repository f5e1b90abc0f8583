#pragma once
// A screen of a play mode or a menu entry that a later update fills: its
// header, a back button and a "coming soon" card.
#include <string>
#include <string_view>

#include "ui/NavigationRefs.h"

class UIScreen;

class ComingSoonScreenBuilder {
public:
    // Object and screen id `id` under `parent`; back goes to "menu".
    static UIScreen& Build(engine::SceneObject& parent, const NavigationRefs& nav, const std::string& id,
                           std::string_view titleKey, std::string_view iconSprite);
};
