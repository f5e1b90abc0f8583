#pragma once
// The card of a popup that asks the player to choose and cannot be brushed
// away: the shared popup chrome without its close pill and without the
// backdrop that closes, plus an icon, a message, a caption below it and two
// full-width pills (the primary one filled, the secondary one outlined).
// The back key is ignored while it is on top, so a game never sits at its
// mistake limit with nothing asked.
#include <string>
#include <string_view>

#include "ui/NavigationRefs.h"

class UIPopup;
namespace engine {
class Button;
class Label;
class SceneObject;
}  // namespace engine

class DecisionPopupBuilder {
public:
    static constexpr float CARD_HEIGHT = 936.0f;
    static constexpr float ICON_DISC = 168.0f;

    struct Texts {
        std::string_view titleKey;
        std::string_view captionKey;
        std::string_view primaryKey;
        std::string_view secondaryKey;
        std::string_view icon;
        // Themed roles of the icon's disc and stroke: the accent for an
        // offer, the wrong-number colours for a loss.
        std::string_view discRole;
        std::string_view iconRole;
    };

    struct Decision {
        UIPopup* popup = nullptr;
        engine::SceneObject* card = nullptr;
        // Filled by the popup when it opens (counts, names).
        engine::Label* message = nullptr;
        engine::Button* primary = nullptr;
        engine::Button* secondary = nullptr;
    };

    // `extraHeight` grows the card below the caption, for a popup that adds
    // content of its own there; the pills stay at the bottom.
    static Decision Build(const NavigationRefs& nav, const std::string& name, const Texts& texts,
                          float extraHeight = 0.0f);

private:
    static void RemoveCloseAffordances(engine::SceneObject& popupObject, engine::SceneObject& card);
};
