/*
 * Builds the record store and, when there is a popup container to hold them, the two popups that
 * read it. Build sets up and initialises the store first, then hands it to both popup builders.
 * Each of these gets an empty card from MakePopup, lays out its children from the top in fixed
 * coordinates, stores the labels and objects the popup will fill in, and registers the popup last.
 * The tabs, the popup and the selected index meet in shared assets: a strip's tabs raise one
 * channel and compare themselves with one variable.
 */
#include "statistics/StatisticsSceneBuilder.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/BoolVariable.h"
#include "shared/GameEventIntDataTypeSO.h"
#include "shared/IntVariableSO.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "shared/StringVariableSO.h"
#include "shared/StringVariableSaveAndLoadData.h"
#include "statistics/GameResultPopup.h"
#include "statistics/StatisticsContainer.h"
#include "statistics/StatisticsGameModes.h"
#include "statistics/StatisticsPaths.h"
#include "statistics/StatisticsPopup.h"
#include "statistics/StatisticsTagItem.h"
#include "ui/ButtonCloseCurrentPopup.h"
#include "ui/ConstValue.h"
#include "ui/GetColorFromChangeValueSetting.h"
#include "ui/LocalizedStrings.h"
#include "ui/NavigationRefs.h"
#include "ui/PopupFrameBuilder.h"
#include "ui/ThemeColors.h"
#include "ui/UIGraphicChangeColorFromTheme.h"
#include "ui/UIPopupContainer.h"
#include "ui/UiKit.h"
#include "util/JsonArray.h"

namespace {

constexpr float CARD_LEFT = 48.0f;
// The same margin is kept on both sides of the card, so a child placed at CARD_LEFT with this
// width is centred.
constexpr float INNER_WIDTH = UiKit::POPUP_WIDTH - 2.0f * CARD_LEFT;
constexpr float TAB_HEIGHT = 96.0f;
// Both rows of tabs are controls of the same height, a touch target of eight steps.
constexpr float SUB_TAB_HEIGHT = TAB_HEIGHT;
constexpr int SUB_TAB_COLUMNS = 3;
constexpr int SUB_TAB_ROWS = 2;
constexpr int MODE_TAB_COLUMNS = 3;
constexpr float FIGURE_ROW_HEIGHT = 96.0f;
// Row i takes caption i and hands its value label to the popup as statisticsDisplayText[i]. The
// order must therefore match the order in which the popup fills its figures; moving a key here
// moves only the caption. Each of the DISPLAY_COUNT places needs a key, since a missing one would
// be a null pointer.
constexpr const char* DISPLAY_KEYS[StatisticsPopup::DISPLAY_COUNT] = {
    "stats_games_started", "stats_games_won",    "stats_win_rate",       "stats_wins_no_mistakes",
    "stats_best_time",     "stats_average_time", "stats_current_streak", "stats_best_streak"};

// Swaps the themed role of an object's graphic (a tab lighting up).
void SetRole(engine::SceneObject& object, const char* role) {
    // An object without the recolouring component is left as it is.
    if (auto* recolour = object.GetComponent<UIGraphicChangeColorFromTheme>()) {
        recolour->getColorFromTheme = ThemeColors::Get(role);
        recolour->Refresh();
    }
}

// Makes the parts both popups share: a full-size object, a backdrop and a centred card, which is
// handed back through `card`. It does not register the popup. The callers do that with AddPopup
// once the popup's fields are set and its children exist.
template <class Popup>
Popup& MakePopup(const NavigationRefs& nav, const std::string& name, float cardHeight, bool backdropCloses,
                 engine::SceneObject*& card) {
    engine::SceneObject& object = nav.popupsRoot->AddChild(name);
    object.Layout().Stretch();
    auto& popup = object.AddComponent<Popup>();
    popup.popupName = name;
    popup.popupContainer = nav.popups;
    engine::SceneObject& backdrop = PopupFrameBuilder::Backdrop(object);
    // Only the statistics popup asks for this. The result popup passes false, so a tap beside its
    // card does not close it.
    if (backdropCloses) backdrop.AddComponent<ButtonCloseCurrentPopup>().popupContainer = nav.popups;
    card = &object.AddChild("card");
    // Centred by its anchors: the popup's move positions are offsets from the
    // centre, and a fading popup stays where it is.
    card->Layout().anchorMin = card->Layout().anchorMax = card->Layout().pivot = {0.5f, 0.5f};
    card->Layout().anchoredPosition = {0.0f, 0.0f};
    card->Layout().sizeDelta = {UiKit::POPUP_WIDTH, cardHeight};
    popup.animType = UIPopup::AnimType::Fade;
    popup.beginMove = popup.centerMove = popup.endMove = {0.0f, 0.0f};
    UiKit::Panel(*card, ThemeColors::SURFACE, UiKit::POPUP_RADIUS);
    popup.animContainer = card;
    return popup;
}

// Makes one tab with its channel, selected index and highlight hooks in place, but leaves the
// caption's text and the call of Setup to the caller. `index` is both the value the tab raises and
// the one it compares with `selected`, so it must be unique within a strip. Half the height as
// corner radius gives the tab round ends.
StatisticsTagItem& MakeTab(engine::SceneObject& strip, int index, float x, float y, float width, float height,
                           IGameEvent<int>* channel, IVariable<int>* selected) {
    engine::SceneObject& tab = UiKit::Child(strip, "tab_" + std::to_string(index), x, y, width, height);
    UiKit::Panel(tab, ThemeColors::ACCENT_SOFT, height * 0.5f);
    auto& item = tab.AddComponent<StatisticsTagItem>();
    item.Index = index;
    item.evtStatisticsItemClicked = channel;
    item.selectedIndex = selected;
    engine::SceneObject& caption = tab.AddChild("label");
    caption.Layout().Stretch(12.0f, 0.0f, 12.0f, 0.0f);
    // Both captured names are references to scene objects, so the hooks refer to the objects
    // themselves and not to locals of this function. They stay usable as long as the tab and its
    // caption exist.
    item.onVisibleHighlightTrue.Bind([&tab, &caption] {
        SetRole(tab, ThemeColors::ACCENT);
        SetRole(caption, ThemeColors::ON_ACCENT);
    });
    item.onVisibleHighlightFalse.Bind([&tab, &caption] {
        SetRole(tab, ThemeColors::ACCENT_SOFT);
        SetRole(caption, ThemeColors::ACCENT);
    });
    return item;
}

}  // namespace

StatisticsObjects StatisticsSceneBuilder::Build(engine::SceneObject& parent, const NavigationRefs* nav) {
    StatisticsObjects made;
    engine::SceneObject& object = parent.AddChild(OBJECT_NAME);
    auto& container = object.AddComponent<StatisticsContainer>();
    container.statisticsSaveAndLoad = SearchDataFromResourcesFolder::Get<StringVariableSaveAndLoadData>(
        StatisticsPaths::STATISTICS_SAVE_AND_LOAD_DATA);
    container.isNewBestTime =
        SearchDataFromResourcesFolder::Get<BoolVariable>(StatisticsPaths::IS_NEW_BEST_TIME);
    // The two assets are assigned before this call, and the popups are built after it, so they
    // receive a store that is already initialised.
    container.Initialise();
    made.container = &container;
    // If any of the three is missing, `statistics` and `result` stay null in the returned struct,
    // so a caller has to test them before binding the buttons.
    if (nav && nav->popups && nav->popupsRoot) {
        made.statistics = &BuildStatisticsPopup(*nav, container);
        made.result = &BuildResultPopup(*nav, container);
    }
    return made;
}

StatisticsPopup& StatisticsSceneBuilder::BuildStatisticsPopup(const NavigationRefs& nav,
                                                              StatisticsContainer& container) {
    // Room for two rows of mode tabs, two of sub tabs, the eight figures and
    // the close pill three steps below them.
    constexpr float CARD_HEIGHT = 1596.0f;
    engine::SceneObject* card = nullptr;
    auto& popup = MakePopup<StatisticsPopup>(nav, ConstValue::POPUP_STATISTICS, CARD_HEIGHT, true, card);
    auto* modes =
        SearchDataFromResourcesFolder::Get<StatisticsGameModes>(StatisticsPaths::STATISTICS_GAME_MODES);
    popup.searchStatisticsGameModeTag = modes;
    // The popup keeps this pointer and looks its records up through it, so the store has to live
    // as long as the popup uses it.
    popup.searchStatisticsData = &container;
    popup.evtStatisticsMainGameModeClicked = SearchDataFromResourcesFolder::Get<GameEventIntDataTypeSO>(
        "SharedAsset/events/statistics/evt_statistics_main_game_mode_clicked");
    popup.evtStatisticsSubGameModeClicked = SearchDataFromResourcesFolder::Get<GameEventIntDataTypeSO>(
        "SharedAsset/events/statistics/evt_statistics_sub_game_mode_clicked");
    // Each strip has its own index variable and its own channel. If they shared one, choosing a
    // mode would also move the highlight in the second row.
    auto* mainSelected = SearchDataFromResourcesFolder::Get<IntVariableSO>(
        "SharedAsset/variables/statistics/var_int_statistics_main_selected_index");
    auto* subSelected = SearchDataFromResourcesFolder::Get<IntVariableSO>(
        "SharedAsset/variables/statistics/var_int_statistics_sub_selected_index");
    popup.mainSelectedIndex = mainSelected;
    popup.localize = [](const std::string& key) { return LocalizedStrings::Text(key); };

    engine::SceneObject& title = UiKit::Child(*card, "title", CARD_LEFT, 48.0f, INNER_WIDTH, 72.0f);
    UiKit::Text(title, "menu_statistics", UiKit::POPUP_TITLE, true, ThemeColors::TEXT);

    // Main tabs: one per play mode, in rows of three that share the width, so
    // the longest mode names keep the caption size.
    const int modeCount = modes ? modes->Count() : 0;
    // Rounds up: 5 modes give (5 + 2) / 3 = 2 rows. No modes still give one row, which keeps the
    // height below from going negative. A seventh mode would add a third row and push the sub tabs
    // and figures down, while the card height and the close pill stay put, so CARD_HEIGHT has to
    // be revised with it.
    const int modeRows = std::max(1, (modeCount + MODE_TAB_COLUMNS - 1) / MODE_TAB_COLUMNS);
    // The last row has no gap after it, so one STEP is taken off: two rows are 192 high plus one
    // STEP.
    const float modeTabsHeight = static_cast<float>(modeRows) * (TAB_HEIGHT + UiKit::STEP) - UiKit::STEP;
    engine::SceneObject& mainTabs =
        UiKit::Child(*card, "mode_tabs", CARD_LEFT, 156.0f, INNER_WIDTH, modeTabsHeight);
    for (int i = 0; i < modeCount; ++i) {
        const int row = i / MODE_TAB_COLUMNS;
        // A last row that is not full shares the width among fewer tabs. With 5 modes, row 1 holds
        // min(3, 5 - 3) = 2 tabs, each wider than those of row 0; tab 4 is in column 1 of that
        // row.
        const int inRow = std::min(MODE_TAB_COLUMNS, modeCount - row * MODE_TAB_COLUMNS);
        const float tabWidth = (INNER_WIDTH - UiKit::STEP * static_cast<float>(inRow - 1)) / static_cast<float>(inRow);
        const float x = static_cast<float>(i % MODE_TAB_COLUMNS) * (tabWidth + UiKit::STEP);
        const float y = static_cast<float>(row) * (TAB_HEIGHT + UiKit::STEP);
        auto& tab = MakeTab(mainTabs, i, x, y, tabWidth, TAB_HEIGHT, popup.evtStatisticsMainGameModeClicked,
                            mainSelected);
        // MakeTab names the caption object "label"; the result is dereferenced at once, so the two
        // names must stay the same.
        engine::SceneObject& caption = *tab.Object().Find("label");
        auto& label = UiKit::Text(caption, modes->Search(i).name, UiKit::CAPTION, true, ThemeColors::ACCENT);
        label.wrap = false;
        // The mode tabs have no statisticsInfoText, so the empty string is not written over the
        // caption. The call is made to subscribe the tab and to set its first highlight. A tab
        // that is already the selected one also raises its channel here.
        tab.Setup(std::any(std::string()), false);
    }

    // Second row: difficulties or variants, up to six in two rows of three.
    const float subTop = 156.0f + modeTabsHeight + 24.0f;
    engine::SceneObject& subTabs = UiKit::Child(*card, "sub_tabs", CARD_LEFT, subTop, INNER_WIDTH,
                                                SUB_TAB_ROWS * SUB_TAB_HEIGHT + UiKit::STEP);
    popup.subGameModeTagContainer = &subTabs;
    const float subWidth = (INNER_WIDTH - UiKit::STEP * (SUB_TAB_COLUMNS - 1)) / SUB_TAB_COLUMNS;
    // Unlike the mode tabs, these are not given a Setup here, so they have no text yet and do not
    // listen to their channel. They are pushed in index order, so subGameModeTags[i] is the tab
    // with Index i.
    for (int i = 0; i < SUB_TAB_COLUMNS * SUB_TAB_ROWS; ++i) {
        const float x = static_cast<float>(i % SUB_TAB_COLUMNS) * (subWidth + UiKit::STEP);
        const float y = static_cast<float>(i / SUB_TAB_COLUMNS) * (SUB_TAB_HEIGHT + UiKit::STEP);
        auto& tab = MakeTab(subTabs, i, x, y, subWidth, SUB_TAB_HEIGHT, popup.evtStatisticsSubGameModeClicked,
                            subSelected);
        engine::SceneObject& caption = *tab.Object().Find("label");
        tab.statisticsInfoText = &UiKit::PlainText(caption, "", UiKit::CAPTION, false, ThemeColors::ACCENT);
        popup.subGameModeTags.push_back(&tab);
    }

    // The eight figures, a label on the left and its value on the right.
    const float figuresTop = subTop + SUB_TAB_ROWS * SUB_TAB_HEIGHT + UiKit::STEP + 36.0f;
    for (std::size_t i = 0; i < StatisticsPopup::DISPLAY_COUNT; ++i) {
        const float y = figuresTop + static_cast<float>(i) * FIGURE_ROW_HEIGHT;
        engine::SceneObject& row = UiKit::Child(*card, std::string("figure_") + DISPLAY_KEYS[i], CARD_LEFT, y,
                                                INNER_WIDTH, FIGURE_ROW_HEIGHT);
        // The caption gets what the value column of 260 leaves, so the two meet without
        // overlapping.
        engine::SceneObject& name =
            UiKit::Child(row, "name", 0.0f, 0.0f, INNER_WIDTH - 260.0f, FIGURE_ROW_HEIGHT);
        UiKit::Text(name, DISPLAY_KEYS[i], UiKit::BODY, false, ThemeColors::TEXT_SECONDARY).horizontal =
            engine::HorizontalAlign::Left;
        engine::SceneObject& value =
            UiKit::Child(row, "value", INNER_WIDTH - 260.0f, 0.0f, 260.0f, FIGURE_ROW_HEIGHT);
        auto& valueLabel = UiKit::PlainText(value, "0", UiKit::BODY, true, ThemeColors::TEXT);
        valueLabel.horizontal = engine::HorizontalAlign::Right;
        popup.statisticsDisplayText[i] = &valueLabel;
        // Dividers go between rows only, so the eighth row has none.
        if (i + 1 < StatisticsPopup::DISPLAY_COUNT) {
            engine::SceneObject& line =
                UiKit::Child(row, "divider", 0.0f, FIGURE_ROW_HEIGHT - 2.0f, INNER_WIDTH, 2.0f);
            // A divider is decoration and must not take pointer events.
            UiKit::Panel(line, ThemeColors::DIVIDER).raycastTarget = false;
        }
    }

    // Measured up from the card's bottom edge, unlike the rows above, so it does not move when
    // they grow.
    const float closeTop = CARD_HEIGHT - 48.0f - UiKit::PILL_HEIGHT;
    engine::SceneObject& close =
        UiKit::Child(*card, "close_button", CARD_LEFT, closeTop, INNER_WIDTH, UiKit::PILL_HEIGHT);
    UiKit::Pill(close, "button_close", false);
    close.AddComponent<ButtonCloseCurrentPopup>().popupContainer = nav.popups;

    nav.popups->AddPopup(ConstValue::POPUP_STATISTICS, popup);
    return popup;
}

GameResultPopup& StatisticsSceneBuilder::BuildResultPopup(const NavigationRefs& nav,
                                                          StatisticsContainer& container) {
    // Below the times sits the place the rewards of a win are shown in
    // ("rewards", filled by the progression's screens).
    constexpr float REWARDS_TOP = 564.0f;
    constexpr float REWARDS_HEIGHT = 336.0f;
    // Comes to 1236. The rewards area ends at 564 + 336 = 900, and the rest is for the two buttons
    // and their margins.
    constexpr float CARD_HEIGHT = 900.0f + REWARDS_HEIGHT;
    engine::SceneObject* card = nullptr;
    auto& popup = MakePopup<GameResultPopup>(nav, ConstValue::POPUP_WIN, CARD_HEIGHT, false, card);
    // The game is over: the player leaves through one of the two buttons.
    popup.preventClosePopupByESCClicked = true;
    popup.currentStatisticsData = &container;
    popup.gameModeInfo =
        SearchDataFromResourcesFolder::Get<StringVariableSO>(ResourcesPathGame::GAME_MODE_INFO);
    popup.currentLevelData =
        SearchDataFromResourcesFolder::Get<SudokuLevelDataSO>(ResourcesPathGame::CURRENT_LEVEL_DATA);

    // Both titles take the same rectangle, so only one may be visible at a time. The popup gets
    // both objects to switch between them.
    engine::SceneObject& won = UiKit::Child(*card, "title_won", CARD_LEFT, 48.0f, INNER_WIDTH, 72.0f);
    UiKit::Text(won, "result_won_title", UiKit::POPUP_TITLE, true, ThemeColors::TEXT);
    engine::SceneObject& lost = UiKit::Child(*card, "title_lost", CARD_LEFT, 48.0f, INNER_WIDTH, 72.0f);
    UiKit::Text(lost, "result_lost_title", UiKit::POPUP_TITLE, true, ThemeColors::TEXT);
    popup.wonTitle = &won;
    popup.lostTitle = &lost;

    engine::SceneObject& mode = UiKit::Child(*card, "mode", CARD_LEFT, 132.0f, INNER_WIDTH, 60.0f);
    popup.modeText = &UiKit::PlainText(mode, "", UiKit::BODY, false, ThemeColors::TEXT_SECONDARY);

    // Two figures side by side: the time of this game and the best one.
    const float half = (INNER_WIDTH - 2.0f * UiKit::STEP) * 0.5f;
    const char* captions[2] = {"result_time", "result_best_time"};
    // These are the addresses of the popup's own label pointers, so the loop below fills timeText
    // and then bestTimeText.
    engine::Label** values[2] = {&popup.timeText, &popup.bestTimeText};
    for (int i = 0; i < 2; ++i) {
        const float x = CARD_LEFT + static_cast<float>(i) * (half + 2.0f * UiKit::STEP);
        engine::SceneObject& box =
            UiKit::Child(*card, i == 0 ? "time" : "best_time", x, 240.0f, half, 300.0f);
        UiKit::Panel(box, ThemeColors::ACCENT_SOFT, UiKit::POPUP_RADIUS).raycastTarget = false;
        engine::SceneObject& caption = UiKit::Child(box, "caption", 24.0f, 48.0f, half - 48.0f, 60.0f);
        UiKit::Text(caption, captions[i], UiKit::CAPTION, false, ThemeColors::TEXT_SECONDARY);
        engine::SceneObject& value = UiKit::Child(box, "value", 24.0f, 132.0f, half - 48.0f, 112.0f);
        *values[i] = &UiKit::PlainText(value, "00:00", UiKit::MENU_TITLE * 0.75f, true, ThemeColors::TEXT);
    }

    // Left empty here; the name is what other code finds it by, so it must not change.
    UiKit::Child(*card, "rewards", CARD_LEFT, REWARDS_TOP, INNER_WIDTH, REWARDS_HEIGHT);

    const float homeTop = CARD_HEIGHT - 48.0f - UiKit::PILL_HEIGHT;
    const float replayTop = homeTop - 24.0f - UiKit::PILL_HEIGHT;
    engine::SceneObject& replay =
        UiKit::Child(*card, "replay_button", CARD_LEFT, replayTop, INNER_WIDTH, UiKit::PILL_HEIGHT);
    // The container pointer is copied because `nav` may be gone by the time of a tap. Hide comes
    // before the hook, so whatever is bound to it runs after the popup was told to close. The home
    // button follows the same order.
    UiKit::Pill(replay, "result_replay", true).onClick.Bind([&popup, popups = nav.popups] {
        popups->Hide(ConstValue::POPUP_WIN);
        popup.onReplayClicked.Invoke();
    });
    engine::SceneObject& home =
        UiKit::Child(*card, "home_button", CARD_LEFT, homeTop, INNER_WIDTH, UiKit::PILL_HEIGHT);
    UiKit::Pill(home, "result_home", false).onClick.Bind([&popup, popups = nav.popups] {
        popups->Hide(ConstValue::POPUP_WIN);
        popup.onHomeClicked.Invoke();
    });

    nav.popups->AddPopup(ConstValue::POPUP_WIN, popup);
    return popup;
}

// Goes through the text that JsonArray writes and takes out the array under its key, so the fields
// look as they do in that text. ordered_json keeps them in the order written.
nlohmann::ordered_json StatisticsSceneBuilder::State(const StatisticsContainer& container) {
    return nlohmann::ordered_json::parse(JsonArray::ToJson(container.statisticsDatas))[JsonArray::KEY];
}
