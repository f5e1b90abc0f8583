/*
 * Lays out the menu's identity row: avatar on the left, name over medal line in the middle,
 * experience text over the bar on the right. Build wires the parts once and then leaves them to
 * their sources: the display gets the identity's data and change event, while the bar and the
 * medal are registered with the level resource. Taps land on transparent surfaces, one under the
 * whole row and, if a level callback is given, another over the bar's side.
 */
#include "ui/PlayerIdentityHeader.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/MyUserDataSO.h"
#include "progression/MyUserLevelResouce.h"
#include "ui/ThemeColors.h"
#include "ui/UIProgressBar.h"
#include "ui/UiKit.h"
#include "ui/UserDisplayInformation.h"
#include "ui/UserMedalItem.h"

namespace {

constexpr float LEFT = 90.0f;
constexpr float TOP = 36.0f;
constexpr float WIDTH = 900.0f;
constexpr float HEIGHT = 120.0f;
constexpr float AVATAR = 112.0f;
constexpr float BAR_WIDTH = 240.0f;

}  // namespace

PlayerIdentityHeader& PlayerIdentityHeader::Build(engine::SceneObject& menu, MyUserDataSO& identity,
                                                  MyUserLevelResouce* level, std::function<void()> onTap,
                                                  std::function<void()> onLevelTap) {
    engine::SceneObject& object = UiKit::Child(menu, OBJECT_NAME, LEFT, TOP, WIDTH, HEIGHT);
    auto& hit = object.AddComponent<engine::Image>();
    // Alpha 0 keeps the image unseen while it still gives the button an area to hit.
    hit.color = {0.0f, 0.0f, 0.0f, 0.0f};
    object.AddComponent<engine::Button>().onClick.Bind([onTap = std::move(onTap)] {
        if (onTap) onTap();
    });
    auto& header = object.AddComponent<PlayerIdentityHeader>();

    engine::SceneObject& avatar =
        UiKit::Child(object, "avatar", 0.0f, (HEIGHT - AVATAR) * 0.5f, AVATAR, AVATAR);
    header.display = &avatar.AddComponent<UserDisplayInformation>();
    header.display->avatarIcon = &avatar.AddComponent<engine::Image>();
    // The picture must not take the tap itself, or the row's button would miss it.
    header.display->avatarIcon->raycastTarget = false;
    header.display->userData = &identity;
    header.display->evtUserChangeInfo = identity.evtUserChangeInfo;

    const float textLeft = AVATAR + 2.0f * UiKit::STEP;
    // What is left between avatar and bar: 900 - 112 - 240 = 548, less four STEPs of spacing.
    const float textWidth = WIDTH - textLeft - BAR_WIDTH - 2.0f * UiKit::STEP;
    auto& name = UiKit::PlainText(UiKit::Child(object, "name", textLeft, 8.0f, textWidth, 60.0f), "",
                                  UiKit::BODY, true, ThemeColors::TEXT);
    name.horizontal = engine::HorizontalAlign::Left;
    // Players type this name themselves, so markup in it has to show as plain characters.
    name.richText = false;
    header.display->nameText = &name;

    header.medal = &UserMedalItem::BuildLine(object, textLeft, 68.0f, textWidth, 44.0f);

    const float barLeft = WIDTH - BAR_WIDTH;
    auto& amount = UiKit::PlainText(UiKit::Child(object, "level_exp", barLeft, 20.0f, BAR_WIDTH, 44.0f), "",
                                    UiKit::CAPTION, false, ThemeColors::TEXT_SECONDARY);
    amount.horizontal = engine::HorizontalAlign::Right;
    header.bar = &UIProgressBar::Build(object, "level_bar", barLeft, 72.0f, BAR_WIDTH, 24.0f,
                                       ThemeColors::DIVIDER, ThemeColors::ACCENT);
    header.bar->progressInfo = &amount;
    // Checked here and not at the tap: an empty callback makes no button, so the lambda below can
    // call it directly.
    if (onLevelTap) {
        // The whole height of the header: a finger aims at the thin bar.
        engine::SceneObject& levelButton =
            UiKit::Child(object, "level_button", barLeft - 2.0f * UiKit::STEP, 0.0f, BAR_WIDTH + 2.0f * UiKit::STEP, HEIGHT);
        levelButton.AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.0f};
        levelButton.AddComponent<engine::Button>().onClick.Bind([onLevelTap = std::move(onLevelTap)] { onLevelTap(); });
    }
    // With a null level nothing is registered here, and the experience text keeps its empty start.
    if (level) {
        level->AddProgressBar(header.bar);
        level->AddMedalItem(header.medal);
    }
    return header;
}
