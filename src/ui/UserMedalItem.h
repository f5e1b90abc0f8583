#pragma once
// Shows a benefit tier: the tier's medal in its colour, the small mark of its
// step, and "Lv.<level> - <title>" (or the title alone when showLevel is off)
// in the current language. The duel screen shows an opponent the same way:
//   medal.Setup(*tiers->Find(opponentLevel), opponentLevel);
#include <vector>

#include "engine/core/Component.h"
#include "progression/BenefitUserLevelUpData.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

class UserMedalItem : public engine::Component {
public:
    bool showLevel = true;
    engine::Image* mainMedalIcon = nullptr;
    engine::Label* userInfoText = nullptr;  // optional
    std::vector<engine::SceneObject*> subMedalObjs;
    const BenefitUserLevelUpData* benefitData = nullptr;

    void Setup(const BenefitUserLevelUpData& tier, int level);
    // The medal picture at (x, y) of parent: its colour is the tier's own in
    // both themes, so it is not tinted by the theme.
    static engine::Image& BuildMedalIcon(engine::SceneObject& parent, float x, float y, float size);
    // The medal of `size` at (x, y) of parent with its small marks at its
    // lower right, both bound to `item`: what every medal of the game is.
    static void BuildMedal(UserMedalItem& item, engine::SceneObject& parent, float x, float y, float size);
    // One line: the medal, then "Lv.<level> - <title>" in the caption size.
    static UserMedalItem& BuildLine(engine::SceneObject& parent, float x, float y, float width, float height);

    // Hides every mark and shows mark `index`; one outside the marks is
    // logged and skipped, the rest of the medal still shows.
    void ShowSubMedal(int index);

    static constexpr int MARK_COUNT = 5;
};
