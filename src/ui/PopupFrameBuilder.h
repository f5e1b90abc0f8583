#pragma once
// The chrome every popup shares: a dimmed backdrop that closes it, a 900 px
// card with 48 px corners, a title and a close pill at the bottom.
#include <functional>
#include <string>
#include <string_view>

#include "ui/NavigationRefs.h"

class UIPopup;
namespace engine {
class SceneObject;
}

class PopupFrameBuilder {
public:
    struct Frame {
        UIPopup* popup = nullptr;
        engine::SceneObject* card = nullptr;
        float contentTop = 0.0f;     // first free y inside the card
        float contentBottom = 0.0f;  // last free y above the close pill
    };
    // A popup named `name` under nav.popupsRoot, registered with nav.popups.
    static Frame Build(const NavigationRefs& nav, const std::string& name, std::string_view titleKey,
                       float cardHeight);
    // The same for a popup of a class of its own, which `addPopup` adds to
    // the popup's object.
    using AddPopup = std::function<UIPopup&(engine::SceneObject& object)>;
    static Frame Build(const NavigationRefs& nav, const std::string& name, std::string_view titleKey,
                       float cardHeight, const AddPopup& addPopup);
    // The dimming behind a card, "backdrop" under the popup's object: over
    // the whole window, letterbox bars included, whatever its shape.
    static engine::SceneObject& Backdrop(engine::SceneObject& popupObject);
};
