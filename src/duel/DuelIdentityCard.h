#pragma once
// One side on the duel screen: the avatar, the name, the level with its
// medal, and the wins and losses. Before a figure is known the card shows a
// neutral "-", and the neutral opponent has no medal.
#include <optional>
#include <string>

#include "duel/DuelIdentity.h"
#include "engine/core/Math.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine
class UserMedalItem;

class DuelIdentityCard : public engine::Component {
public:
    static constexpr float WIDTH = 456.0f;
    static constexpr float HEIGHT = 660.0f;
    static constexpr float AVATAR = 240.0f;
    static constexpr const char* STATS_UNKNOWN = "-";
    // Readable on the card in both themes.
    static constexpr const char* WIN_COLOR = "#1E9E62FF";
    static constexpr const char* LOSE_COLOR = "#E5484DFF";

    engine::Image* avatarDisc = nullptr;
    engine::Image* avatarIcon = nullptr;
    engine::Image* avatarPicture = nullptr;
    UserMedalItem* medalItem = nullptr;
    engine::Label* nameText = nullptr;
    engine::Label* levelText = nullptr;
    engine::SceneObject* medal = nullptr;
    engine::Label* winText = nullptr;
    engine::Label* loseText = nullptr;

    // A card named `name` at (x, y) of `parent`.
    static DuelIdentityCard& Build(engine::SceneObject& parent, const std::string& name, float x, float y);

    // The avatar and name; `neutral` shows the plain silhouette of nobody yet.
    void ShowIdentity(const DuelIdentity& identity, bool neutral);
    // The level with its medal, or the neutral text without one.
    void ShowLevel(std::optional<int> level);
    // The figures rounded down; none: the neutral text in both colours.
    void ShowStats(std::optional<float> wins, std::optional<float> losses);

    // The disc colour of avatar index i: a calm palette, one colour per avatar.
    static engine::Color AvatarColor(int index);
};
