#pragma once
// A round tool button of the game screen: an icon on a soft disc, a caption
// below, and optionally an ON/OFF pill (notes) or a count badge (hints).
// Caption and pill are localized; a long translation shrinks to fit.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace engine
class LocalizedText;

class ToolButton : public engine::Component {
public:
    static constexpr float DISC_SIZE = 120.0f;
    static constexpr float WIDTH = 240.0f;
    static constexpr float HEIGHT = 170.0f;
    static constexpr const char* PILL_ON_KEY = "toggle_on";
    static constexpr const char* PILL_OFF_KEY = "toggle_off";

    engine::Button* button = nullptr;
    engine::Image* disc = nullptr;
    engine::Image* icon = nullptr;
    engine::Label* caption = nullptr;
    engine::Image* pill = nullptr;
    engine::Label* pillText = nullptr;
    engine::Image* badge = nullptr;
    engine::Label* badgeText = nullptr;
    LocalizedText* captionLocalized = nullptr;
    LocalizedText* pillLocalized = nullptr;

    static ToolButton& Build(engine::SceneObject& parent, const char* name, const char* iconPath,
                             const std::string& captionText);
    // The caption follows the word-table key from now on, in every language.
    void LocalizeCaption(std::string_view key);
    void AddPill();
    void AddBadge();
    void SetPill(bool on);
    void SetBadge(int count);
};
