#pragma once
// A round tool button of the game screen: an icon on a soft disc, a caption
// below, and optionally an ON/OFF pill (notes) or a count badge (hints).
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace engine

class ToolButton : public engine::Component {
public:
    static constexpr float DISC_SIZE = 120.0f;

    engine::Button* button = nullptr;
    engine::Image* disc = nullptr;
    engine::Image* icon = nullptr;
    engine::Label* caption = nullptr;
    engine::Image* pill = nullptr;
    engine::Label* pillText = nullptr;
    engine::Image* badge = nullptr;
    engine::Label* badgeText = nullptr;

    static ToolButton& Build(engine::SceneObject& parent, const char* name, const char* iconPath,
                             const std::string& captionText);
    void AddPill();
    void AddBadge();
    void SetPill(bool on);
    void SetBadge(int count);
};
