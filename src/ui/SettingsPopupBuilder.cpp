/*
 * Assembles the settings card from top to bottom. Build sizes the frame from the row constants,
 * then passes one running y through the row functions; Row places a strip at y and moves y on, so
 * the call order is the display order. Each row function then adds its controls and connects them
 * to shared assets found by resource path. The components read those assets themselves, so nothing
 * here copies a setting's value.
 */
#include "ui/SettingsPopupBuilder.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Logger.h"
#include "engine/core/Resources.h"
#include "engine/core/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shared/BoolVariableSaveAndLoadData.h"
#include "shared/IntVariableSaveAndLoadData.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "ui/ConstValue.h"
#include "ui/LanguageNameLabel.h"
#include "ui/PopupFrameBuilder.h"
#include "ui/SettingStepper.h"
#include "ui/SettingToggle.h"
#include "ui/ThemeColors.h"
#include "ui/ThemeOptionButton.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupContainer.h"
#include "ui/UiKit.h"

namespace {

constexpr float ROW = 120.0f;
constexpr float GAP = 12.0f;
// Leaves 48 on both sides of the card, matching the x of 48 that Row uses.
constexpr float INNER = UiKit::POPUP_WIDTH - 96.0f;
// Language, theme, the seven TOGGLES entries and the mistakes limit. The card height is computed
// from this number, so adding or removing a row means changing it too.
constexpr int ROW_COUNT = 10;

struct ToggleSetting {
    const char* name;
    const char* labelKey;
    const char* path;
};

const ToggleSetting TOGGLES[] = {
    {"auto_remove_notes_toggle", "settings_auto_remove_notes",
     ResourcesPathGame::ENABLED_AUTO_REMOVE_NOTES_SAVE_AND_LOAD_DATA},
    {"first_number_toggle", "settings_first_number",
     ResourcesPathGame::ENABLED_FIRST_NUMBER_SAVE_AND_LOAD_DATA},
    {"highlight_same_number_toggle", "settings_highlight_same_number",
     ResourcesPathGame::ENABLED_HIGHLIGHT_SAME_NUMBER_SAVE_AND_LOAD_DATA},
    {"region_highlight_toggle", "settings_region_highlight",
     ResourcesPathGame::ENABLED_REGION_HIGHLIGHT_SAVE_AND_LOAD_DATA},
    {"prevent_mistakes_note_toggle", "settings_prevent_mistakes_note",
     ResourcesPathGame::ENABLED_PREVENT_MISTAKES_NOTE_SAVE_AND_LOAD_DATA},
    {"sound_toggle", "settings_sound", ResourcesPathGame::ENABLED_SOUND_SAVE_AND_LOAD_DATA},
    {"vibration_toggle", "settings_vibration", ResourcesPathGame::ENABLED_VIBRATION_SAVE_AND_LOAD_DATA},
};

// Creates the strip, label and divider shared by the rows, and advances y by ROW + GAP for the
// next caller.
engine::SceneObject& Row(engine::SceneObject& card, const char* name, float& y, const char* labelKey) {
    engine::SceneObject& row = UiKit::Child(card, name, 48.0f, y, INNER, ROW);
    auto& hit = row.AddComponent<engine::Image>();
    // Fully transparent, but left as a raycast target so that the whole strip can be hit, not just
    // its label.
    hit.color = {0.0f, 0.0f, 0.0f, 0.0f};
    auto& label = UiKit::Text(UiKit::Child(row, "label", 0.0f, 0.0f, INNER * 0.6f, ROW), labelKey,
                              UiKit::BODY, false, ThemeColors::TEXT);
    label.horizontal = engine::HorizontalAlign::Left;
    y += ROW + GAP;
    // Centred in the gap below the row: the top is 120 + 6 - 1 = 125 and the height 2, so the
    // line's middle lies at 126, halfway through the 12 of spacing.
    engine::SceneObject& divider = UiKit::Child(row, "divider", 0.0f, ROW + GAP * 0.5f - 1.0f, INNER, 2.0f);
    UiKit::Panel(divider, ThemeColors::DIVIDER).raycastTarget = false;
    return row;
}

void LanguageRow(engine::SceneObject& card, float& y, const NavigationRefs& nav,
                 const LanguageList& languages) {
    engine::SceneObject& row = Row(card, "language_row", y, "settings_language");
    row.AddComponent<engine::Button>().onClick.Bind(
        [nav] { nav.popups->OnShowPopup(ConstValue::POPUP_LANGUAGE); });
    // Starts empty; LanguageNameLabel is given this label together with the list and the stored
    // index.
    auto& value =
        UiKit::PlainText(UiKit::Child(row, "value", INNER * 0.45f, 0.0f, INNER * 0.55f - 60.0f, ROW), "",
                         UiKit::BODY, false, ThemeColors::TEXT_SECONDARY);
    value.horizontal = engine::HorizontalAlign::Right;
    auto& name = row.AddComponent<LanguageNameLabel>();
    name.label = &value;
    name.languages = &languages;
    name.currentLanguageIndex = SearchDataFromResourcesFolder::Get<ISaveAndLoadData<int>>(
        ResourcesPathGame::CURRENT_LANGUAGE_SAVE_AND_LOAD_DATA);
    UiKit::Icon(UiKit::Child(row, "chevron", INNER - 48.0f, (ROW - 48.0f) * 0.5f, 48.0f, 48.0f),
                "Icons/chevron.svg", ThemeColors::TEXT_SECONDARY);
}

// Returns the name keys in file order, and never an empty list. A key's position in the result
// becomes the theme index that ThemeRow gives to its option, so reordering the file changes which
// theme a stored index selects.
std::vector<std::string> ThemeNameKeys() {
    std::vector<std::string> keys;
    auto text = engine::Services::Assets().LoadText("Themes/themes");
    // With exceptions turned off, missing or malformed text yields a discarded value; is_object is
    // then false and the fallback below applies.
    const auto document = nlohmann::json::parse(text.value_or(""), nullptr, false);
    if (document.is_object() && document.contains("themes") && document["themes"].is_array())
        for (const auto& theme : document["themes"])
            if (theme.is_object() && theme.contains("nameKey") && theme["nameKey"].is_string())
                keys.push_back(theme["nameKey"].get<std::string>());
    if (keys.empty()) {
        engine::Logger::Error("[Settings] Themes/themes lists no theme; only the light theme is offered.");
        keys.push_back("theme_light");
    }
    return keys;
}

void ThemeRow(engine::SceneObject& card, float& y) {
    engine::SceneObject& row = Row(card, "theme_row", y, "settings_theme");
    auto* theme = SearchDataFromResourcesFolder::Get<ISaveAndLoadData<int>>(
        ResourcesPathGame::CURRENT_THEME_SAVE_AND_LOAD_DATA);
    auto* channel =
        SearchDataFromResourcesFolder::Get<IGameEvent<int>>(ResourcesPathGame::EVT_THEME_INDEX_CHANGE);
    const std::vector<std::string> keys = ThemeNameKeys();
    constexpr float OPTION_WIDTH = 240.0f;
    constexpr float OPTION_HEIGHT = 96.0f;  // a full touch target
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Aligns the options to the right edge. With two keys the first starts at INNER - 2 * 252
        // + 12 = INNER - 492 and the second at INNER - 240, so the last one ends exactly at INNER.
        const float x = INNER - (keys.size() - i) * (OPTION_WIDTH + GAP) + GAP;
        engine::SceneObject& option =
            UiKit::Child(row, keys[i], x, (ROW - OPTION_HEIGHT) * 0.5f, OPTION_WIDTH, OPTION_HEIGHT);
        auto& frame = option.AddComponent<engine::Image>();
        frame.cornerRadius = OPTION_HEIGHT * 0.5f;
        frame.outlineWidth = 3.0f;
        option.AddComponent<engine::Button>();
        auto& choice = option.AddComponent<ThemeOptionButton>();
        choice.themeIndex = static_cast<int>(i);
        choice.currentTheme = theme;
        choice.evtThemeIndexChange = channel;
        choice.frame = &frame;
        // Applies the chosen or unchosen look now instead of waiting for the first frame update.
        choice.LateUpdate(0.0f);
        UiKit::Text(UiKit::Child(option, "label", 12.0f, 0.0f, OPTION_WIDTH - 24.0f, OPTION_HEIGHT), keys[i],
                    UiKit::CAPTION, true, ThemeColors::TEXT);
    }
}

void ToggleRow(engine::SceneObject& card, float& y, const ToggleSetting& setting) {
    engine::SceneObject& row = Row(card, setting.name, y, setting.labelKey);
    row.AddComponent<engine::Button>();
    auto& toggle = row.AddComponent<SettingToggle>();
    toggle.setting = SearchDataFromResourcesFolder::Get<ISaveAndLoadData<bool>>(setting.path);
    engine::SceneObject& track =
        UiKit::Child(row, "track", INNER - 132.0f, (ROW - 72.0f) * 0.5f, 132.0f, 72.0f);
    auto& trackImage = track.AddComponent<engine::Image>();
    trackImage.cornerRadius = 36.0f;
    trackImage.raycastTarget = false;
    engine::SceneObject& knob = track.AddChild("knob");
    // Anchors and pivot sit at the track's centre because SettingToggle moves the knob by equal
    // distances to either side of it.
    knob.Layout().anchorMin = knob.Layout().anchorMax = knob.Layout().pivot = {0.5f, 0.5f};
    knob.Layout().sizeDelta = {56.0f, 56.0f};
    UiKit::Panel(knob, ThemeColors::SURFACE, 28.0f).raycastTarget = false;
    toggle.track = &trackImage;
    toggle.knob = &knob;
    // The knob's centre moves to 30 on either side and its half width is 28, so it reaches 58 of
    // the track's half width of 66. The remaining 8 equals the space above and below it, (72 - 56)
    // / 2.
    toggle.knobTravel = 60.0f;
    toggle.LateUpdate(0.0f);
}

// Makes a round 96 by 96 button; the inset of 24 centres the 48 wide icon. The caller binds the
// click.
engine::Button& StepButton(engine::SceneObject& row, const char* name, float x, const char* icon) {
    engine::SceneObject& object = UiKit::Child(row, name, x, (ROW - 96.0f) * 0.5f, 96.0f, 96.0f);
    UiKit::Panel(object, ThemeColors::ACCENT_SOFT, 48.0f);
    UiKit::Icon(UiKit::Child(object, "icon", 24.0f, 24.0f, 48.0f, 48.0f), icon, ThemeColors::ACCENT);
    return object.AddComponent<engine::Button>();
}

void MistakesRow(engine::SceneObject& card, float& y) {
    engine::SceneObject& row = Row(card, "mistakes_limit_row", y, "settings_mistakes_limit");
    auto& stepper = row.AddComponent<SettingStepper>();
    stepper.setting = SearchDataFromResourcesFolder::Get<ISaveAndLoadData<int>>(
        ResourcesPathGame::MISTAKES_LIMIT_NUMBER_SAVE_AND_LOAD_DATA);
    // Minus, value and plus fill three adjoining cells of 96, starting at INNER - 288, INNER - 192
    // and INNER - 96, so the group ends at the row's right edge.
    stepper.minusButton = &StepButton(row, "minus_button", INNER - 288.0f, "Icons/minus.svg");
    stepper.minusButton->onClick.Bind([&stepper] { stepper.OnMinus(); });
    stepper.valueLabel = &UiKit::PlainText(UiKit::Child(row, "value", INNER - 192.0f, 0.0f, 96.0f, ROW), "",
                                           UiKit::BUTTON_LABEL, true, ThemeColors::TEXT);
    stepper.plusButton = &StepButton(row, "plus_button", INNER - 96.0f, "Icons/plus.svg");
    stepper.plusButton->onClick.Bind([&stepper] { stepper.OnPlus(); });
    stepper.LateUpdate(0.0f);
}

}  // namespace

UIPopup& SettingsPopupBuilder::Build(const NavigationRefs& nav, const LanguageList& languages) {
    // Ten rows and nine gaps: 10 * 120 + 9 * 12 = 1308. The last row has no gap counted after it,
    // although Row still advances y past one.
    const float contentHeight = ROW_COUNT * ROW + (ROW_COUNT - 1) * GAP;
    const float cardHeight = 156.0f + contentHeight + 36.0f + UiKit::PILL_HEIGHT + 48.0f;
    PopupFrameBuilder::Frame frame =
        PopupFrameBuilder::Build(nav, ConstValue::POPUP_SETTINGS, "settings_title", cardHeight);
    float y = frame.contentTop;
    LanguageRow(*frame.card, y, nav, languages);
    ThemeRow(*frame.card, y);
    for (const ToggleSetting& setting : TOGGLES) ToggleRow(*frame.card, y, setting);
    MistakesRow(*frame.card, y);
    return *frame.popup;
}
