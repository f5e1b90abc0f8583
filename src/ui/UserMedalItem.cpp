/*
 * Builds a medal out of one large icon and a stack of small marks, and fills it from a benefit
 * tier. BuildMedal creates the pictures and binds them to the item, BuildLine adds a text beside
 * them, and Setup then sets sprite, colour, mark and text. Building comes before Setup, which has
 * no marks to switch on otherwise.
 */
#include "ui/UserMedalItem.h"

#include <algorithm>
#include <string>

#include "engine/core/Logger.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/LocalizedLabels.h"
#include "ui/ThemeColors.h"
#include "ui/UiKit.h"
#include "util/StringUtility.h"

// Keeps a pointer to the tier, so the tier must outlive this item or the next Setup. An empty
// sprite or colour in the tier leaves the icon's present one.
void UserMedalItem::Setup(const BenefitUserLevelUpData& tier, int level) {
    benefitData = &tier;
    // The tier counts marks from 1 and the list from 0: 3 shows index 2, and 0 becomes -1, which
    // hides them all.
    ShowSubMedal(tier.amountSubMedal - 1);
    if (mainMedalIcon) {
        if (!tier.mainMedal.empty()) mainMedalIcon->sprite = tier.mainMedal;
        if (!tier.medalColor.empty()) mainMedalIcon->color = engine::Color::FromHex(tier.medalColor.c_str());
    }
    if (!userInfoText) return;
    // Level 7 gives the pattern "Lv.7 - {}", where the title takes the place of the braces.
    LocalizedLabels::Show(*userInfoText, tier.title,
                          showLevel ? StringUtility::CreateStringWithParams("Lv.", level, " - {}") : "");
}

engine::Image& UserMedalItem::BuildMedalIcon(engine::SceneObject& parent, float x, float y, float size) {
    engine::SceneObject& object = parent.AddChild("medal_icon");
    object.Layout().PlaceTopLeft(x, y, size, size);
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = "Icons/medal.svg";
    image.raycastTarget = false;
    return image;
}

void UserMedalItem::BuildMedal(UserMedalItem& item, engine::SceneObject& parent, float x, float y, float size) {
    item.mainMedalIcon = &BuildMedalIcon(parent, x, y, size);
    // The mark sits on the medal's ribbonless lower right, half over its rim.
    const float mark = std::max(24.0f, size * 0.46f);
    // Emptied first so that index i stays mark i + 1 when the item is built again.
    item.subMedalObjs.clear();
    for (int i = 0; i < MARK_COUNT; ++i) {
        engine::SceneObject& object = parent.AddChild("medal_mark_" + std::to_string(i + 1));
        // At size 100 the mark is 46 wide and starts 63.2 from the left, so it hangs 9.2 over the
        // right edge and 6.9 over the bottom.
        object.Layout().PlaceTopLeft(x + size - mark * 0.8f, y + size - mark * 0.85f, mark, mark);
        auto& image = object.AddComponent<engine::Image>();
        image.sprite = "Icons/medal_mark_" + std::to_string(i + 1) + ".svg";
        image.raycastTarget = false;
        // All marks share one spot, so they start hidden and ShowSubMedal turns on one.
        object.SetActive(false);
        item.subMedalObjs.push_back(&object);
    }
}

// The medal takes a square as wide as the line is high and the text gets the rest: 400 by 60
// leaves 328 for the text, starting at 72. The width must therefore exceed the height plus STEP.
UserMedalItem& UserMedalItem::BuildLine(engine::SceneObject& parent, float x, float y, float width,
                                        float height) {
    engine::SceneObject& object = UiKit::Child(parent, "medal", x, y, width, height);
    auto& medal = object.AddComponent<UserMedalItem>();
    BuildMedal(medal, object, 0.0f, 0.0f, height);
    const float textLeft = height + UiKit::STEP;
    auto& info = UiKit::PlainText(UiKit::Child(object, "info", textLeft, 0.0f, width - textLeft, height), "",
                                  UiKit::CAPTION, false, ThemeColors::TEXT_SECONDARY);
    info.horizontal = engine::HorizontalAlign::Left;
    medal.userInfoText = &info;
    return medal;
}

void UserMedalItem::ShowSubMedal(int index) {
    for (engine::SceneObject* mark : subMedalObjs)
        if (mark) mark->SetActive(false);
    if (index < 0) return;
    if (index >= static_cast<int>(subMedalObjs.size())) {
        engine::Logger::Error("Error info:", "the tier's mark is not one of the medal's", "__", index);
        return;
    }
    if (subMedalObjs[static_cast<std::size_t>(index)])
        subMedalObjs[static_cast<std::size_t>(index)]->SetActive(true);
}
