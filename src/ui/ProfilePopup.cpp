/*
 * Builds the profile popup and runs its name editing. Build stacks header, name field and avatar
 * grid down the card with a running y, and hands the parts to the component, whose methods then
 * work through those pointers. Open loads the saved identity into the field and brings the medal
 * and avatars up to date before showing the popup. Saving checks the length, writes the identity
 * back and moves prevName along, which is the text that HideExtended falls back to when the field
 * holds a name out of bounds.
 */
#include "ui/ProfilePopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInputField.h"
#include "progression/BenefitUserLevelUpDataContainerSO.h"
#include "progression/MyUserDataSO.h"
#include "progression/MyUserLevelResouce.h"
#include "progression/UnlockedFeature.h"
#include "ui/AvatarItem.h"
#include "ui/ConstValue.h"
#include "ui/LocalizedLabels.h"
#include "ui/PopupFrameBuilder.h"
#include "ui/ThemeColors.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupContainer.h"
#include "ui/UiKit.h"
#include "ui/UserDisplayInformation.h"
#include "ui/UserMedalItem.h"
#include "util/StringUtility.h"

namespace {

constexpr float SIDE = 48.0f;
// The card is 900 px wide, so 900 - 2 * 48 = 804 px remain for content.
constexpr float INNER = UiKit::POPUP_WIDTH - 2.0f * SIDE;
constexpr float CARD_HEIGHT = 1460.0f;
constexpr float AVATAR = 168.0f;
constexpr float ITEM = 180.0f;
constexpr int COLUMNS = 4;

// The player level as an int holder, for the avatar locks.
class LevelOf : public IVariable<int> {
public:
    // A null resource is allowed; GetValue then answers 1, the level the first six avatars ask
    // for.
    explicit LevelOf(MyUserLevelResouce* resource) : level(resource) {}
    // Reads the resource at each call, so the avatar gates never work on a stored copy of the
    // level.
    int GetValue() const override { return level ? level->Level() : 1; }
    // Writes are dropped: the avatar locks may look at the level but not change it.
    void SetValue(int) override {}

private:
    MyUserLevelResouce* level;
};

// Fills the top of the card and sets popup.medal, which Open updates later. The name label belongs
// to the display component, which has the identity's data and change event.
void BuildHeader(engine::SceneObject& card, float y, ProfilePopup& popup, MyUserDataSO& identity) {
    engine::SceneObject& avatar = UiKit::Child(card, "avatar", SIDE, y, AVATAR, AVATAR);
    auto& display = avatar.AddComponent<UserDisplayInformation>();
    display.avatarIcon = &avatar.AddComponent<engine::Image>();
    display.avatarIcon->raycastTarget = false;
    display.userData = &identity;
    display.evtUserChangeInfo = identity.evtUserChangeInfo;
    const float textLeft = SIDE + AVATAR + 2.0f * UiKit::STEP;
    const float textWidth = UiKit::POPUP_WIDTH - textLeft - SIDE;
    auto& name = UiKit::PlainText(UiKit::Child(card, "name", textLeft, y + 24.0f, textWidth, 72.0f), "",
                                  UiKit::POPUP_TITLE, true, ThemeColors::TEXT);
    name.horizontal = engine::HorizontalAlign::Left;
    name.richText = false;
    display.nameText = &name;
    // The 60 px taken off the width leave room for the 48 px chevron and a 12 px gap.
    popup.medal = &UserMedalItem::BuildLine(card, textLeft, y + 108.0f, textWidth - 60.0f, 48.0f);
    // The medal line leads to the ranks: a full-height target with a chevron.
    engine::SceneObject& benefits = UiKit::Child(card, "benefits_button", textLeft, y + 84.0f, textWidth, 96.0f);
    benefits.AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.0f};
    UiKit::Icon(UiKit::Child(benefits, "chevron", textWidth - 48.0f, 24.0f, 48.0f, 48.0f), "Icons/chevron.svg",
                ThemeColors::TEXT_SECONDARY);
    // The callback is looked up at the tap because it is assigned after Build has returned; while
    // it is empty the tap does nothing.
    benefits.AddComponent<engine::Button>().onClick.Bind([&popup] {
        if (popup.onOpenBenefits) popup.onOpenBenefits();
    });
}

// Places caption, input row and warning line below one another. The y here is a copy, so
// ProfilePopup::Build adds up the same heights again to find where the avatars start; a change of
// spacing has to be made in both places.
void BuildNameField(engine::SceneObject& card, float y, ProfilePopup& popup) {
    auto& caption = UiKit::Text(UiKit::Child(card, "name_caption", SIDE, y, INNER, 44.0f), "profile_name",
                                UiKit::CAPTION, false, ThemeColors::TEXT_SECONDARY);
    caption.horizontal = engine::HorizontalAlign::Left;
    y += 44.0f + UiKit::STEP;
    // The save button is a square of PILL_HEIGHT, set two STEPs to the right of the field.
    const float fieldWidth = INNER - UiKit::PILL_HEIGHT - 2.0f * UiKit::STEP;
    engine::SceneObject& field = UiKit::Child(card, "name_input", SIDE, y, fieldWidth, UiKit::PILL_HEIGHT);
    auto& face = UiKit::Panel(field, ThemeColors::ACCENT, 36.0f);
    face.outlineWidth = 4.0f;
    auto& input = field.AddComponent<engine::TextInputField>();
    // Twice the name bound, 24 with the default 12, so that a name that is too long can still be
    // typed and OnSaveUserName can say why it is refused. The limit is taken at build time;
    // changing maxNameLength later does not move it.
    input.characterLimit = 2 * popup.maxNameLength;
    auto& text =
        UiKit::PlainText(UiKit::Child(field, "text", 36.0f, 0.0f, fieldWidth - 72.0f, UiKit::PILL_HEIGHT), "",
                         UiKit::BODY, false, ThemeColors::TEXT);
    text.horizontal = engine::HorizontalAlign::Left;
    // Typed text is shown as it is, with no markup read from it.
    text.richText = false;
    text.shrinkToFit = false;
    input.textComponent = &text;
    engine::SceneObject& caret = UiKit::Child(field, "caret", 36.0f, 28.0f, 4.0f, UiKit::PILL_HEIGHT - 56.0f);
    input.caret = &UiKit::Panel(caret, ThemeColors::ACCENT, 2.0f);
    input.caret->raycastTarget = false;
    caret.SetActive(false);
    popup.nameInput = &input;

    engine::SceneObject& save = UiKit::Child(card, "save_button", SIDE + fieldWidth + 2.0f * UiKit::STEP, y,
                                             UiKit::PILL_HEIGHT, UiKit::PILL_HEIGHT);
    // A corner radius of half the side turns the square into a circle.
    UiKit::Panel(save, ThemeColors::ACCENT, UiKit::PILL_HEIGHT * 0.5f);
    UiKit::Icon(UiKit::Child(save, "icon", 30.0f, 30.0f, 60.0f, 60.0f), "Icons/check.svg",
                ThemeColors::ON_ACCENT);
    save.AddComponent<engine::Button>().onClick.Bind([&popup] { popup.OnSaveUserName(); });
    y += UiKit::PILL_HEIGHT + UiKit::STEP;
    popup.warningText = &UiKit::PlainText(UiKit::Child(card, "warning", SIDE, y, INNER, 48.0f), "",
                                          UiKit::CAPTION, false, ThemeColors::TEXT_SECONDARY);
    popup.warningText->horizontal = engine::HorizontalAlign::Left;
}

// Makes one grid cell: tap surface, picture, in-use ring, and a lock overlay driven by an
// UnlockedFeature gate. The index picks both the place in the grid and the entry in AVATAR_LEVELS,
// so the table needs an entry for every index passed in.
AvatarItem& BuildAvatar(engine::SceneObject& grid, int index, MyUserDataSO& identity, IVariable<int>* level) {
    const int column = index % COLUMNS;
    const int row = index / COLUMNS;
    // Spreads the spare width between the columns: (804 - 4 * 180) / 3 = 28 px. Index 7 is column
    // 3 of row 1, at x = 3 * 208 = 624, and ends flush at 804.
    const float gap = (INNER - COLUMNS * ITEM) / (COLUMNS - 1);
    engine::SceneObject& object = UiKit::Child(grid, "avatar_" + std::to_string(index), column * (ITEM + gap),
                                               row * (ITEM + 2.0f * UiKit::STEP), ITEM, ITEM);
    auto& hit = object.AddComponent<engine::Image>();
    hit.color = {0.0f, 0.0f, 0.0f, 0.0f};
    auto& item = object.AddComponent<AvatarItem>();
    // Inset by 14 px on each side, 152 px in a 180 px cell, which leaves a margin for the 8 px
    // ring.
    engine::SceneObject& picture = UiKit::Child(object, "picture", 14.0f, 14.0f, ITEM - 28.0f, ITEM - 28.0f);
    item.icon = &picture.AddComponent<engine::Image>();
    item.icon->raycastTarget = false;
    engine::SceneObject& ring = UiKit::Child(object, "in_use", 0.0f, 0.0f, ITEM, ITEM);
    auto& ringFace = UiKit::Panel(ring, ThemeColors::ACCENT, ITEM * 0.5f);
    ringFace.outlineWidth = 8.0f;
    ringFace.raycastTarget = false;
    item.highLightObj = &ring;
    engine::SceneObject& lock = UiKit::Child(object, "locked", 0.0f, 0.0f, ITEM, ITEM);
    UiKit::Icon(UiKit::Child(lock, "icon", ITEM * 0.3f, ITEM * 0.18f, ITEM * 0.4f, ITEM * 0.4f),
                "Icons/lock.svg", ThemeColors::TEXT);
    auto& gate = object.AddComponent<UnlockedFeature>();
    gate.unlockedValue = ProfilePopup::AVATAR_LEVELS[index];
    // The gate keeps this raw pointer, so the holder must live as long as the cell does.
    gate.currentValue = level;
    gate.unlockedInfo = &UiKit::PlainText(UiKit::Child(lock, "level", 0.0f, ITEM * 0.6f, ITEM, 44.0f), "",
                                          UiKit::CAPTION, true, ThemeColors::TEXT);
    gate.OnCheckUnlocked(gate.unlockedValue);
    // A local pointer, so the listeners below copy it; capturing it by reference would leave them
    // with a dead variable. The lock is itself a reference to a scene object and can be captured
    // as one.
    engine::Image* face = item.icon;
    gate.onLockedListener.Bind([&lock, face] {
        lock.SetActive(true);
        // Changes alpha alone, so the picture's other colour channels stay as they are.
        face->color.a = 0.35f;
    });
    gate.onUnlockedListener.Bind([&lock, face] {
        lock.SetActive(false);
        face->color.a = 1.0f;
    });
    item.gate = &gate;
    item.lockedObj = &lock;
    item.myUserData = &identity;
    item.evtUserChangeInfo = identity.evtUserChangeInfo;
    // Comes after the gate, the icon, the lock and the user data have been assigned, so the item
    // is complete when it gets its index.
    item.Setup(index);
    object.AddComponent<engine::Button>().onClick.Bind([&item] { item.OnAvatarClicked(); });
    return item;
}

}  // namespace

// Creates the shell, then the component on the same object, then the content from top to bottom.
// The level and the tiers may be null: the avatars then see level 1, and Open leaves the medal
// alone.
ProfilePopup& ProfilePopup::Build(const NavigationRefs& nav, MyUserDataSO& identity,
                                  MyUserLevelResouce* level, BenefitUserLevelUpDataContainerSO* tiers) {
    auto frame = PopupFrameBuilder::Build(nav, ConstValue::POPUP_PROFILE, "profile_title", CARD_HEIGHT);
    engine::SceneObject& card = *frame.card;
    auto& popup = frame.popup->Object().AddComponent<ProfilePopup>();
    popup.nav = nav;
    popup.userData = &identity;
    popup.level = level;
    popup.tiers = tiers;
    float y = frame.contentTop;
    BuildHeader(card, y, popup, identity);
    y += AVATAR + 3.0f * UiKit::STEP;
    BuildNameField(card, y, popup);
    // The height of the name block: caption, STEP, input row, STEP, warning line, and two STEPs
    // before the next section.
    y += 44.0f + UiKit::STEP + UiKit::PILL_HEIGHT + UiKit::STEP + 48.0f + 2.0f * UiKit::STEP;
    auto& avatarsCaption = UiKit::Text(UiKit::Child(card, "avatars_caption", SIDE, y, INNER, 44.0f),
                                       "profile_avatars", UiKit::CAPTION, false, ThemeColors::TEXT_SECONDARY);
    avatarsCaption.horizontal = engine::HorizontalAlign::Left;
    y += 44.0f + UiKit::STEP;
    // Tall enough for three rows, which is 12 avatars in 4 columns, with two STEPs between rows.
    engine::SceneObject& grid = UiKit::Child(card, "avatars", SIDE, y, INNER, 3 * ITEM + 4.0f * UiKit::STEP);
    // Has to exist before the loop, because each avatar gate is given its address. The popup owns
    // it.
    popup.levelHolder = std::make_unique<LevelOf>(level);
    for (int i = 0; i < UserDisplayInformation::AVATAR_COUNT; ++i)
        popup.avatars.push_back(&BuildAvatar(grid, i, identity, popup.levelHolder.get()));
    frame.popup->onHideImmediateExtended.Bind([&popup] { popup.HideExtended(); });
    return popup;
}

// Starts from the saved state at each opening: an unsaved name left in the field and an old
// warning are both replaced. With no userData the field shows the name of a default UserData.
void ProfilePopup::Open() {
    const UserData identity = userData ? userData->GetValue() : UserData{};
    prevName = identity.nameDisplay;
    if (nameInput) nameInput->SetText(prevName);
    if (warningText) warningText->SetText("");
    // If no tier is found for the level, the medal keeps what it showed before.
    if (medal && tiers && level)
        if (const BenefitUserLevelUpData* tier = tiers->Find(level->Level()))
            medal->Setup(*tier, level->Level());
    for (AvatarItem* item : avatars) item->Refresh();
    // Over every popup already open (popups are drawn in the order they were built).
    Object().SetAsLastSibling();
    if (nav.popups) nav.popups->OnShowPopup(ConstValue::POPUP_PROFILE);
}

// The lower bound is included and the upper one is not: with the defaults, 3 and 11 characters
// pass, while 2 and 12 fail.
bool ProfilePopup::CheckNameLengthBound(const std::string& name) const {
    const int length = engine::TextInputField::CharacterCount(name);
    return minNameLength <= length && length < maxNameLength;
}

// Tests the two bounds one by one, since each has its own hook and message. Together they must
// agree with CheckNameLengthBound, or HideExtended would throw out a name that was just saved.
void ProfilePopup::OnSaveUserName() {
    if (!nameInput) return;
    const std::string name = nameInput->Text();
    const int length = engine::TextInputField::CharacterCount(name);
    if (length < minNameLength) {
        onWarningMinNameLength.Invoke();
        Warn("profile_name_short", true);
        return;
    }
    if (length >= maxNameLength) {
        onWarningMaxNameLength.Invoke();
        Warn("profile_name_long", true);
        return;
    }
    // With nowhere to save to, no success message may appear.
    if (!userData) return;
    // Takes the whole record and changes just the name, so the other fields go back unchanged.
    UserData identity = userData->GetValue();
    identity.nameDisplay = name;
    userData->SetValue(identity);
    // From here on this is the name that closing the popup falls back to.
    prevName = name;
    nameInput->Unfocus();
    Warn("profile_name_saved", false);
}

// Both colour arguments are theme keys, looked up at the moment the message is shown.
void ProfilePopup::Warn(const char* key, bool problem) {
    if (!warningText) return;
    LocalizedLabels::Show(*warningText, key);
    warningText->color = ThemeColors::Current(problem ? "digit_wrong" : ThemeColors::ACCENT);
}

// Bound to the popup's hide hook in Build. A valid name that was not saved may stay in the field,
// as the next Open overwrites it; one out of bounds, such as two characters with the defaults, is
// replaced by prevName at once.
void ProfilePopup::HideExtended() {
    if (!nameInput) return;
    nameInput->Unfocus();
    if (!CheckNameLengthBound(nameInput->Text())) nameInput->SetText(prevName);
}
