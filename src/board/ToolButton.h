#pragma once
// A round tool button of the game screen: an icon on a soft disc, a caption
// below, and optionally an ON/OFF pill (notes) or a count badge (hints).
// Caption and pill are localized; a long translation shrinks to fit.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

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
    // The notes pill and the hints badge: caption-size text on marks of four steps.
    static constexpr float MARK_TEXT_SIZE = 32.0f;
    static constexpr float MARK_HEIGHT = 48.0f;
    static constexpr float PILL_WIDTH = DISC_SIZE + 2.0f * 12.0f;
    static constexpr float BADGE_SIZE = 56.0f;
    static constexpr float MARK_RING = 4.0f;
    static constexpr const char* PILL_ON_KEY = "toggle_on";
    static constexpr const char* PILL_OFF_KEY = "toggle_off";

    engine::Button* button = nullptr;
    engine::Image* disc = nullptr;
    engine::Image* icon = nullptr;
    engine::Label* caption = nullptr;
    engine::Image* pill = nullptr;
    engine::Label* pillText = nullptr;
    engine::Image* badge = nullptr;      // the badge's ring: shown and hidden as a whole
    engine::Image* badgeFace = nullptr;  // its accent face inside the ring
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

private:
    engine::Image& AddMark(const char* name, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
};
