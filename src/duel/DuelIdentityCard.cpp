/*
 * Lays out one side's card in code and refills it later. Build creates the scene objects once and
 * keeps raw pointers to the parts that change; ShowIdentity, ShowLevel and ShowStats then write
 * through those pointers and skip parts that are null. The three depend on no other shared state,
 * so they can be called in any order and as often as the data changes.
 */
#include "duel/DuelIdentityCard.h"

#include <array>
#include <cmath>

#include "duel/OpponentLevelDisplay.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/BenefitUserLevelUpDataContainerSO.h"
#include "progression/ResourcesPathProgression.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "ui/ThemeColors.h"
#include "ui/UserMedalItem.h"
#include "ui/UserDisplayInformation.h"
#include "ui/UiKit.h"
#include "util/StringUtility.h"

namespace {

constexpr float SIDE = 24.0f;
// The margin comes off both sides: 456 - 2 * 24 = 408, so each stat column is 204 wide and the two
// start at x 24 and 228.
constexpr float INNER = DuelIdentityCard::WIDTH - 2.0f * SIDE;

// A missing figure is not the same as zero: no value gives "-", 0.0 gives "0" and 12.9 gives "12".
std::string Figure(std::optional<float> value) {
    if (!value) return DuelIdentityCard::STATS_UNKNOWN;
    return std::to_string(static_cast<long long>(std::floor(*value)));
}

engine::Label& StatColumn(engine::SceneObject& card, const char* name, float x, const char* captionKey) {
    engine::SceneObject& column = UiKit::Child(card, name, x, 540.0f, INNER * 0.5f, 108.0f);
    auto& value = UiKit::PlainText(UiKit::Child(column, "value", 0.0f, 0.0f, INNER * 0.5f, 60.0f),
                                   DuelIdentityCard::STATS_UNKNOWN, UiKit::BODY, true, ThemeColors::TEXT);
    UiKit::Text(UiKit::Child(column, "caption", 0.0f, 60.0f, INNER * 0.5f, 44.0f), captionKey, UiKit::CAPTION,
                false, ThemeColors::TEXT_SECONDARY);
    return value;
}

}  // namespace

// The remainder folds the index into the twelve slots, so colours repeat: 13 and 1 share slot 1,
// and -1 lands there too because the sign is dropped first.
engine::Color DuelIdentityCard::AvatarColor(int index) {
    static const std::array<const char*, 12> PALETTE{"#5C7CFA", "#F59F00", "#12B886", "#E64980",
                                                     "#7950F2", "#FA5252", "#15AABF", "#82C91E",
                                                     "#FD7E14", "#4C6EF5", "#BE4BDB", "#20C997"};
    const std::size_t slot = static_cast<std::size_t>(index < 0 ? -index : index) % PALETTE.size();
    return engine::Color::FromHex(PALETTE[slot]);
}

DuelIdentityCard& DuelIdentityCard::Build(engine::SceneObject& parent, const std::string& name, float x,
                                          float y) {
    engine::SceneObject& object = UiKit::Child(parent, name, x, y, WIDTH, HEIGHT);
    UiKit::Panel(object, ThemeColors::SURFACE, UiKit::POPUP_RADIUS).raycastTarget = false;
    auto& card = object.AddComponent<DuelIdentityCard>();

    engine::SceneObject& disc = UiKit::Child(object, "avatar", (WIDTH - AVATAR) * 0.5f, 48.0f, AVATAR, AVATAR);
    card.avatarDisc = &disc.AddComponent<engine::Image>();
    card.avatarDisc->cornerRadius = AVATAR * 0.5f;
    card.avatarDisc->raycastTarget = false;
    engine::SceneObject& icon = UiKit::Child(disc, "icon", AVATAR * 0.2f, AVATAR * 0.2f, AVATAR * 0.6f, AVATAR * 0.6f);
    card.avatarIcon = &icon.AddComponent<engine::Image>();
    card.avatarIcon->sprite = "Icons/user.svg";
    card.avatarIcon->raycastTarget = false;
    // The avatar pictures of the profile are whole discs of their own.
    card.avatarPicture = &UiKit::Child(disc, "picture", 0.0f, 0.0f, AVATAR, AVATAR).AddComponent<engine::Image>();
    card.avatarPicture->raycastTarget = false;
    // Hidden until ShowIdentity gets a real side; picture and icon share the disc and take turns.
    card.avatarPicture->Object().SetActive(false);

    card.nameText = &UiKit::PlainText(UiKit::Child(object, "name", SIDE, 312.0f, INNER, 72.0f), "",
                                      UiKit::BUTTON_LABEL, true, ThemeColors::TEXT);
    engine::SceneObject& level = UiKit::Child(object, "level", SIDE, 408.0f, INNER, 96.0f);
    // The medal spans 96 to 168 of the row's 408 and the text starts at 180, which leaves a gap of
    // 12.
    card.medal = &UiKit::Child(level, "medal", INNER * 0.5f - 108.0f, 12.0f, 72.0f, 72.0f);
    card.medalItem = &card.medal->AddComponent<UserMedalItem>();
    UserMedalItem::BuildMedal(*card.medalItem, *card.medal, 0.0f, 0.0f, 72.0f);
    card.levelText = &UiKit::PlainText(UiKit::Child(level, "text", INNER * 0.5f - 24.0f, 0.0f, 168.0f, 96.0f),
                                       "", UiKit::BODY, true, ThemeColors::ACCENT);
    card.levelText->horizontal = engine::HorizontalAlign::Left;
    card.winText = &StatColumn(object, "wins", SIDE, "duel_wins");
    card.loseText = &StatColumn(object, "losses", SIDE + INNER * 0.5f, "duel_losses");
    return card;
}

// The name is set before the first early return, so a card without a disc still gets it. Picture
// and icon are switched in opposite ways: neutral shows the white icon on grey, a real side shows
// its picture.
void DuelIdentityCard::ShowIdentity(const DuelIdentity& identity, bool neutral) {
    if (nameText) nameText->SetText(identity.nameDisplay);
    if (!avatarDisc) return;
    avatarDisc->color = neutral ? engine::Color::FromHex("#9AA1B2") : AvatarColor(identity.avatarIndex);
    if (avatarIcon) avatarIcon->color = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    if (!avatarPicture) return;
    avatarPicture->sprite = UserDisplayInformation::AvatarSprite(identity.avatarIndex);
    avatarPicture->Object().SetActive(!neutral);
    if (avatarIcon) avatarIcon->Object().SetActive(neutral);
}

// Text and medal visibility are settled before the early return, so an unknown level also hides a
// medal left from an earlier opponent.
void DuelIdentityCard::ShowLevel(std::optional<int> level) {
    if (levelText) levelText->SetText(level ? OpponentLevelDisplay::LevelText(*level) : "Lv.?");
    if (medal) medal->SetActive(level.has_value());
    if (!level || !medalItem) return;
    // The medal of the level's tier, as the profile shows it.
    auto* tiers = SearchDataFromResourcesFolder::Get<BenefitUserLevelUpDataContainerSO>(
        ResourcesPathProgression::BENEFIT_CONTAINER);
    // The tier is null when there is no container or no tier for this level; Setup is then skipped
    // and the medal keeps its last look.
    if (const BenefitUserLevelUpData* tier = tiers ? tiers->Find(*level) : nullptr) medalItem->Setup(*tier, *level);
}

void DuelIdentityCard::ShowStats(std::optional<float> wins, std::optional<float> losses) {
    const engine::Color winColor = engine::Color::FromHex(WIN_COLOR);
    const engine::Color loseColor = engine::Color::FromHex(LOSE_COLOR);
    if (winText) winText->SetText(StringUtility::ColorText(Figure(wins), winColor));
    if (loseText) loseText->SetText(StringUtility::ColorText(Figure(losses), loseColor));
}
