/*
 * Assembles the daily calendar screen, its trophy room popup and the calendar part of the menu
 * card, and wires them to their components. Build loads the shared data, creates the screen and
 * its CalendarGame, then passes one CalendarObjects through the section builders, which read
 * pointers set earlier and add their own. Order matters: BuildPlayButton fetches the CalendarTexts
 * added by BuildMonthNavigation, and BuildTrophyRoom reads the earliest year and month names
 * stored before it. DecorateMenuCard works from the month data in the same object, and State turns
 * its pointers into a JSON snapshot.
 */
#include "calendar/CalendarSceneBuilder.h"

#include <memory>
#include <vector>

#include "calendar/CalendarDateText.h"
#include "calendar/CalendarDay.h"
#include "calendar/CalendarGame.h"
#include "calendar/CalendarItem.h"
#include "calendar/CalendarPaths.h"
#include "calendar/CalendarScreenObj.h"
#include "calendar/CalendarTrophiesRoomPopup.h"
#include "calendar/CalendarTrophy.h"
#include "calendar/DailyChallengeSO.h"
#include "calendar/MonthDataContainerSO.h"
#include "calendar/MonthProgressBar.h"
#include "calendar/SearchStringSO.h"
#include "calendar/TrophiesPage.h"
#include "calendar/TrophyItem.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollArea.h"
#include "shared/IntArraySO.h"
#include "shared/IntVariableSO.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "ui/ComputedStringVariable.h"
#include "ui/ConstValue.h"
#include "ui/LocalizedStrings.h"
#include "ui/LocalizedText.h"
#include "ui/PopupFrameBuilder.h"
#include "ui/ScreenBackBinding.h"
#include "ui/ThemeColors.h"
#include "ui/UIPopupContainer.h"
#include "ui/UIScreenContainer.h"
#include "ui/UIScrollSnap.h"
#include "ui/UiKit.h"
#include "util/JsonArray.h"

namespace {

constexpr float MARGIN = 36.0f;
// 1080 - 72 = 1008, the width shared by the month navigation row, the grid card and the progress
// card.
constexpr float CARD_WIDTH = 1080.0f - 2.0f * MARGIN;
constexpr float GRID_TOP = 372.0f;
constexpr float CELL_WIDTH = 136.0f;
constexpr float CELL_HEIGHT = 112.0f;
// Centres the seven columns: 7 * 136 = 952, which leaves (1008 - 952) / 2 = 28 on either side.
constexpr float GRID_LEFT = (CARD_WIDTH - 7.0f * CELL_WIDTH) * 0.5f;
constexpr float WEEKDAY_ROW = 84.0f;
// 24 + 84 + 672 + 24 = 804. Six rows are reserved whatever the month needs, so the sections below
// keep their place when the month changes.
constexpr float GRID_CARD_HEIGHT = 24.0f + WEEKDAY_ROW + 6.0f * CELL_HEIGHT + 24.0f;
constexpr float PROGRESS_TOP = GRID_TOP + GRID_CARD_HEIGHT + 24.0f;
constexpr float PROGRESS_HEIGHT = 372.0f;  // room for the trophy line on two lines
// The sections stack by these sums: the progress card starts at 372 + 804 + 24 = 1200 and the play
// button at 1200 + 372 + 36 = 1608. A change to a height above moves both.
constexpr float PLAY_TOP = PROGRESS_TOP + PROGRESS_HEIGHT + 36.0f;
// This many markers are created for the bar, however many thresholds the data holds.
constexpr int MAX_GIFTS = 6;
// Trophy room: twelve trophies in four rows of three.
constexpr float ROOM_WIDTH = UiKit::POPUP_WIDTH - 96.0f;
constexpr float ROOM_PLACE_HEIGHT = 240.0f;
constexpr float ROOM_PAGE_HEIGHT = 4.0f * ROOM_PLACE_HEIGHT;
// Top of the page view, 288. The 120 in the sum is the height of the row with the arrows and the
// year, which BuildTrophyRoom places at frame.contentTop, so the two have to agree.
constexpr float ROOM_TOP = 156.0f + 120.0f + 12.0f;
constexpr float ROOM_CARD_HEIGHT = ROOM_TOP + ROOM_PAGE_HEIGHT + 36.0f + UiKit::PILL_HEIGHT + 48.0f;

// What the screen's computed texts read; owned by the screen's object.
class CalendarTexts : public engine::Component {
public:
    ComputedStringVariable monthTitle;
    ComputedStringVariable selectedDate;
    // Set on the menu card, which gets a CalendarTexts of its own in DecorateMenuCard; the other
    // three are set on the one that belongs to the screen.
    ComputedStringVariable menuDate;
    ComputedStringVariable playCaption;
};

// Creates an empty label and hands its text over to a LocalizedText that reads the given variable.
// The variable is kept by address, so it has to outlive the label; the callers pass fields of a
// component for that reason. They also set compute before calling, so that Refresh finds it.
engine::Label& ComputedText(engine::SceneObject& object, IVariable<std::string>& text, float size, bool bold,
                            const char* role) {
    auto& label = UiKit::PlainText(object, "", size, bold, role);
    auto& localized = object.AddComponent<LocalizedText>();
    localized.localizedVariable = &text;
    localized.Refresh();
    return label;
}

// Makes a button with a centred icon. The object must already have its size, as the icon offset
// comes from sizeDelta.x and is used for both axes: a 120 wide object with a 60 icon gives an
// offset of 30. The object is therefore expected to be square.
engine::Button& IconButton(engine::SceneObject& object, const char* sprite, const char* role, float iconSize,
                           float rotation = 0.0f) {
    auto& button = object.AddComponent<engine::Button>();
    // Alpha 0 keeps this image unseen. Unlike the decorations in the scene, it keeps its default
    // raycastTarget, as it belongs to the button's own area.
    object.AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.0f};
    const float size = object.Layout().sizeDelta.x;
    engine::SceneObject& icon =
        UiKit::Child(object, "icon", (size - iconSize) * 0.5f, (size - iconSize) * 0.5f, iconSize, iconSize);
    UiKit::Icon(icon, sprite, role);
    icon.Layout().rotation = rotation;
    return button;
}

// Column is position % 7 and row is position / 7, so place 9 lands in column 2, row 1, at x = 28 +
// 272 = 300 and y = 24 + 84 + 112 = 220. The marks are added before the day number, which keeps
// the number above them.
CalendarItem& BuildDayCell(engine::SceneObject& grid, int position) {
    const float x = GRID_LEFT + static_cast<float>(position % 7) * CELL_WIDTH;
    const float y = 24.0f + WEEKDAY_ROW + static_cast<float>(position / 7) * CELL_HEIGHT;
    engine::SceneObject& object =
        UiKit::Child(grid, "place_" + std::to_string(position), x, y, CELL_WIDTH, CELL_HEIGHT);
    auto& item = object.AddComponent<CalendarItem>();
    item.button = &object.AddComponent<engine::Button>();
    object.AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.0f};
    // item is a reference, so the capture refers to the component and not to a local variable, and
    // the handler still works after this function returns.
    item.button->onClick.Bind([&item] { item.OnClicked(); });
    constexpr float DISC = 96.0f;
    const float discX = (CELL_WIDTH - DISC) * 0.5f;
    const float discY = (CELL_HEIGHT - DISC) * 0.5f;
    engine::SceneObject& today = UiKit::Child(object, "today", discX, discY, DISC, DISC);
    auto& ring = UiKit::Panel(today, ThemeColors::ACCENT, DISC * 0.5f);
    ring.outlineWidth = 4.0f;
    // The marks lie over the cell's button. With raycastTarget off they do not take the tap meant
    // for it, and the same holds for the selected and won discs below.
    ring.raycastTarget = false;
    item.todayObj = &today;
    // The marks pop from their centre.
    today.Layout().PlaceCentered(CELL_WIDTH * 0.5f, CELL_HEIGHT * 0.5f, DISC, DISC);
    engine::SceneObject& current = UiKit::Child(object, "selected", discX, discY, DISC, DISC);
    UiKit::Panel(current, ThemeColors::ACCENT, DISC * 0.5f).raycastTarget = false;
    item.currentObj = &current;
    current.Layout().PlaceCentered(CELL_WIDTH * 0.5f, CELL_HEIGHT * 0.5f, DISC, DISC);
    // The won mark is a parent holding the disc and the star, so showing, hiding or scaling it
    // takes both along. CalendarItem also gets the two children separately.
    engine::SceneObject& won = UiKit::Child(object, "won", discX, discY, DISC, DISC);
    item.completeObj = &won;
    won.Layout().PlaceCentered(CELL_WIDTH * 0.5f, CELL_HEIGHT * 0.5f, DISC, DISC);
    engine::SceneObject& wonDisc = UiKit::Child(won, "disc", 0.0f, 0.0f, DISC, DISC);
    UiKit::Panel(wonDisc, ThemeColors::ACCENT_SOFT, DISC * 0.5f).raycastTarget = false;
    item.completeDisc = &wonDisc;
    engine::SceneObject& star = UiKit::Child(won, "star", 18.0f, 18.0f, DISC - 36.0f, DISC - 36.0f);
    item.completeIcon = &UiKit::Icon(star, "Icons/star.svg", ThemeColors::ACCENT);
    engine::SceneObject& number = UiKit::Child(object, "day", 0.0f, 0.0f, CELL_WIDTH, CELL_HEIGHT);
    item.dayText = &UiKit::PlainText(number, "", UiKit::BODY, false, ThemeColors::TEXT);
    return item;
}

// A gift on the bar, anchored at the bar's left edge; SetProgress moves it
// to its threshold.
MonthProgressBar::Gift BuildGiftMarker(engine::SceneObject& bar, int index) {
    constexpr float GIFT = 76.0f;
    MonthProgressBar::Gift gift;
    engine::SceneObject& object = bar.AddChild("gift_" + std::to_string(index));
    // Both anchors sit at the bar's left end, halfway down, and the pivot is the marker's centre.
    // An x of 0 therefore centres the marker on the start of the bar, and moving it takes a change
    // of x alone.
    object.Layout().anchorMin = object.Layout().anchorMax = {0.0f, 0.5f};
    object.Layout().pivot = {0.5f, 0.5f};
    object.Layout().sizeDelta = {GIFT, GIFT + 56.0f};
    // The object is 56 taller than the disc to hold the day count below it, so its centre is 66
    // from the top and the disc's is 38. Shifting by the difference of 28 puts the disc, not the
    // whole marker, on the bar's middle line.
    object.Layout().anchoredPosition = {0.0f, 28.0f};
    gift.object = &object;
    engine::SceneObject& giftDisc = UiKit::Child(object, "disc", 0.0f, 0.0f, GIFT, GIFT);
    auto& face = UiKit::Panel(giftDisc, ThemeColors::SURFACE, GIFT * 0.5f);
    face.raycastTarget = false;
    gift.disc = &giftDisc;
    engine::SceneObject& ring = UiKit::Child(object, "ring", 0.0f, 0.0f, GIFT, GIFT);
    auto& outline = UiKit::Panel(ring, ThemeColors::ACCENT_SOFT, GIFT * 0.5f);
    outline.outlineWidth = 4.0f;
    outline.raycastTarget = false;
    engine::SceneObject& icon = UiKit::Child(object, "icon", 18.0f, 18.0f, GIFT - 36.0f, GIFT - 36.0f);
    UiKit::Icon(icon, "Icons/gift.svg", ThemeColors::TEXT_SECONDARY);
    gift.icon = &icon;
    // The tick sits on the upper right rim: it spans 46 to 82 across a 76 wide disc, so it sticks
    // out by 6 to the right and by 6 at the top.
    engine::SceneObject& check = UiKit::Child(object, "check", GIFT - 30.0f, -6.0f, 36.0f, 36.0f);
    UiKit::Panel(check, ThemeColors::ACCENT, 18.0f).raycastTarget = false;
    UiKit::Icon(UiKit::Child(check, "icon", 6.0f, 6.0f, 24.0f, 24.0f), "Icons/check.svg",
                ThemeColors::ON_ACCENT);
    gift.check = &check;
    // 12 wider than the disc on both sides, which leaves 100 for the number. It ends at 84 + 44 =
    // 128, inside the marker's height of 132.
    engine::SceneObject& threshold = UiKit::Child(object, "days", -12.0f, GIFT + 8.0f, GIFT + 24.0f, 44.0f);
    gift.thresholdText = &UiKit::PlainText(threshold, "", UiKit::CAPTION, false, ThemeColors::TEXT_SECONDARY);
    return gift;
}

// Fills the given place, so the place must have its size before this runs. Disc and name take 12 +
// 156 + 12 + 44 = 224 of the 240 height. Month and texts stay unset here; the item receives the
// name lookup for them.
TrophyItem& BuildTrophyItem(engine::SceneObject& place, SearchStringSO* monthNames) {
    engine::SceneObject& object =
        UiKit::Child(place, "trophy", 0.0f, 0.0f, place.Layout().sizeDelta.x, place.Layout().sizeDelta.y);
    auto& item = object.AddComponent<TrophyItem>();
    item.searchMonthName = monthNames;
    constexpr float DISC = 156.0f;
    item.trophy =
        TrophyBadge::Build(object, "disc", (object.Layout().sizeDelta.x - DISC) * 0.5f, 12.0f, DISC);
    engine::SceneObject& name =
        UiKit::Child(object, "name", 0.0f, 12.0f + DISC + 12.0f, object.Layout().sizeDelta.x, 44.0f);
    item.monthInfoText = &UiKit::PlainText(name, "", UiKit::CAPTION, true, ThemeColors::TEXT_SECONDARY);
    return item;
}

// Lays out one year as twelve empty places and leaves the trophies themselves to itemTemplate.
// Month index 7 goes to column 1, row 2, so its place starts at y = 480. The index in containers
// is the zero-based month, while the object names count from 1.
TrophiesPage& BuildTrophiesPage(engine::SceneObject& parent, MonthDataContainerSO* monthsData,
                                SearchStringSO* monthNames) {
    engine::SceneObject& object = parent.AddChild("year");
    object.Layout().Stretch();
    auto& page = object.AddComponent<TrophiesPage>();
    page.monthsData = monthsData;
    const float placeWidth = ROOM_WIDTH / 3.0f;
    for (int i = 0; i < TrophiesPage::MONTHS; ++i) {
        page.containers[static_cast<std::size_t>(i)] =
            &UiKit::Child(object, "month_" + std::to_string(i + 1), static_cast<float>(i % 3) * placeWidth,
                          static_cast<float>(i / 3) * ROOM_PLACE_HEIGHT, placeWidth, ROOM_PLACE_HEIGHT);
    }
    // monthNames is captured by value because the page keeps the template after this function has
    // returned, when the parameter no longer exists.
    page.itemTemplate = [monthNames](engine::SceneObject& place, int) -> TrophyItem& {
        return BuildTrophyItem(place, monthNames);
    };
    return page;
}

}  // namespace

// The returned CalendarObjects points at components that belong to the scene. It is a local handed
// back by value, so the handlers bound in the section builders capture the components or copied
// pointers and not the object itself.
CalendarObjects CalendarSceneBuilder::Build(engine::SceneObject& root, const NavigationRefs& nav) {
    CalendarObjects made;
    made.monthsData = SearchDataFromResourcesFolder::Get<MonthDataContainerSO>(CalendarPaths::MONTHS_DATA);

    engine::SceneObject& object = root.AddChild(ConstValue::ScreenObjName::CALENDAR);
    object.Layout().Stretch();
    auto& screen = object.AddComponent<CalendarScreenObj>();
    screen.id = ConstValue::ScreenObjName::CALENDAR;
    screen.monthsData = made.monthsData;
    screen.searchMonthName = SearchDataFromResourcesFolder::Get<SearchStringSO>(CalendarPaths::MONTH_NAMES);
    screen.dailyChallenge =
        SearchDataFromResourcesFolder::Get<DailyChallengeSO>(CalendarPaths::DAILY_CHALLENGE);
    screen.daysRequestClaimReward =
        SearchDataFromResourcesFolder::Get<IntArraySO>(CalendarPaths::DAYS_REQUEST_CLAIM_REWARD);
    made.screen = &screen;
    engine::SceneObject& background = object.AddChild("background");
    background.Layout().Stretch();
    // The full-size background takes pointer input, so taps between the controls do not fall
    // through to whatever lies behind the screen.
    UiKit::Panel(background, ThemeColors::BACKGROUND).raycastTarget = true;
    object.AddComponent<engine::SafeArea>();

    // Has to exist before the section builders run: they store the arrows and the 42 day cells in
    // it and bind their handlers to it.
    auto& calendar = object.AddComponent<CalendarGame>();
    calendar.monthsData = made.monthsData;
    // Without the variable, CalendarGame keeps the limitedYear it was created with.
    // BuildTrophyRoom copies the value later, so it must be settled here.
    if (auto* limited = SearchDataFromResourcesFolder::Get<IntVariableSO>(CalendarPaths::LIMITED_YEAR))
        calendar.limitedYear = limited->GetValue();
    screen.calendar = &calendar;
    made.calendar = &calendar;

    BuildTopBar(object, made, nav);
    BuildMonthNavigation(object, made);
    BuildGrid(object, made);
    BuildProgressCard(object, made);
    BuildPlayButton(object, made);
    made.trophyRoom = &BuildTrophyRoom(nav, made);

    // Connected after the sections have filled the screen's label, trophy and bar pointers, so a
    // selection reported by the calendar finds them set.
    calendar.onDateSelected.Subscribe({&screen, &CalendarScreenObj::OnDateSelected});
    // Opening the calendar shows today's month with the default day.
    screen.OnShowImmediateExtended.Bind([&screen] { screen.OnShown(); });
    ScreenBackBinding::Bind(screen, nav, ConstValue::ScreenObjName::MENU);
    nav.screens->allScreens.push_back(&screen);
    // Below the popups, which were laid out before this screen.
    if (nav.popupsRoot) object.SetSiblingIndex(nav.popupsRoot->SiblingIndex());
    // Comes last because the cells, arrows and the subscription above must be in place before the
    // calendar is set to the current date.
    calendar.OnDateTimeNow();
    return made;
}

// The two buttons mirror each other: the left one starts 36 from the edge and the right one ends
// at 924 + 120 = 1044, 36 short of 1080. The header between them spans 180 to 900, 24 away from
// both.
void CalendarSceneBuilder::BuildTopBar(engine::SceneObject& screen, CalendarObjects& made,
                                       const NavigationRefs& nav) {
    engine::SceneObject& back = UiKit::Child(screen, "back_button", 36.0f, 72.0f, 120.0f, 120.0f);
    IconButton(back, "Icons/back.svg", ThemeColors::TEXT, 60.0f).onClick.Bind([&s = *made.screen] {
        s.Back();
    });
    engine::SceneObject& header = UiKit::Child(screen, "header", 180.0f, 72.0f, 720.0f, 120.0f);
    UiKit::Text(header, "mode_daily", UiKit::SCREEN_HEADER, true, ThemeColors::TEXT);
    engine::SceneObject& room = UiKit::Child(screen, "trophy_room_button", 924.0f, 72.0f, 120.0f, 120.0f);
    UiKit::Panel(room, ThemeColors::SURFACE, 60.0f);
    // The popups pointer is copied into the handler, as nav is a parameter that need not live
    // until the tap.
    room.AddComponent<engine::Button>().onClick.Bind(
        [popups = nav.popups] { popups->OnShowPopup(ConstValue::POPUP_DAILY_TROPHIES_ROOM); });
    UiKit::Icon(UiKit::Child(room, "icon", 30.0f, 30.0f, 60.0f, 60.0f), "Icons/trophy.svg",
                ThemeColors::ACCENT);
}

// Adds the CalendarTexts that BuildPlayButton later looks up on the same screen object, so this
// has to run first. The title is computed from the screen on demand, which spares the arrows from
// writing any text themselves.
void CalendarSceneBuilder::BuildMonthNavigation(engine::SceneObject& screen, CalendarObjects& made) {
    auto& texts = screen.AddComponent<CalendarTexts>();
    CalendarScreenObj* owner = made.screen;
    texts.monthTitle.compute = [owner] { return owner->MonthTitle(); };
    engine::SceneObject& nav = UiKit::Child(screen, "month_nav", MARGIN, 228.0f, CARD_WIDTH, 120.0f);
    engine::SceneObject& prev = UiKit::Child(nav, "prev_month", 0.0f, 0.0f, 120.0f, 120.0f);
    // One chevron picture serves both arrows: turned by 180 degrees it points back and steps the
    // month by -1, unturned it steps by +1.
    IconButton(prev, "Icons/chevron.svg", ThemeColors::ACCENT, 60.0f, 180.0f)
        .onClick.Bind([&c = *made.calendar] { c.OnMonthTimeChanged(-1); });
    engine::SceneObject& next = UiKit::Child(nav, "next_month", CARD_WIDTH - 120.0f, 0.0f, 120.0f, 120.0f);
    IconButton(next, "Icons/chevron.svg", ThemeColors::ACCENT, 60.0f).onClick.Bind([&c = *made.calendar] {
        c.OnMonthTimeChanged(1);
    });
    made.calendar->buttonPrevMonth = &prev;
    made.calendar->buttonNextMonth = &next;
    // Inset by 132 on both sides, the 120 of an arrow plus a gap of 12, which leaves 1008 - 264 =
    // 744 for the month name.
    engine::SceneObject& title = UiKit::Child(nav, "title", 132.0f, 0.0f, CARD_WIDTH - 264.0f, 120.0f);
    made.screen->dateDisplayText =
        &ComputedText(title, texts.monthTitle, UiKit::POPUP_TITLE, true, ThemeColors::TEXT);
}

// Builds the places once for the whole grid, including those a month leaves empty. The weekday
// names share the column formula of BuildDayCell, so a change to one has to be made in the other.
void CalendarSceneBuilder::BuildGrid(engine::SceneObject& screen, CalendarObjects& made) {
    engine::SceneObject& grid = UiKit::Child(screen, "grid", MARGIN, GRID_TOP, CARD_WIDTH, GRID_CARD_HEIGHT);
    UiKit::Panel(grid, ThemeColors::SURFACE, UiKit::POPUP_RADIUS).raycastTarget = false;
    for (int i = 0; i < 7; ++i) {
        engine::SceneObject& name =
            UiKit::Child(grid, "weekday_" + std::to_string(i), GRID_LEFT + static_cast<float>(i) * CELL_WIDTH,
                         24.0f, CELL_WIDTH, WEEKDAY_ROW - 12.0f);
        // Text keys run from weekday_0 on the left. As weeks start on a Sunday in
        // CalendarMonthLayout, weekday_0 has to be the text for Sunday.
        UiKit::Text(name, "weekday_" + std::to_string(i), UiKit::CAPTION, true, ThemeColors::TEXT_SECONDARY);
    }
    // At y = 102 the line runs midway between the names, which end at 96, and the first row of
    // days, which starts at 108.
    engine::SceneObject& divider =
        UiKit::Child(grid, "divider", 24.0f, 24.0f + WEEKDAY_ROW - 6.0f, CARD_WIDTH - 48.0f, 2.0f);
    UiKit::Panel(divider, ThemeColors::DIVIDER).raycastTarget = false;
    // The index in items is the grid position, the same numbering that DayAt and PositionOf of
    // CalendarMonthLayout use, so the order of creation must not change.
    for (int position = 0; position < CalendarMonthLayout::totalDate; ++position)
        made.calendar->items[static_cast<std::size_t>(position)] = &BuildDayCell(grid, position);
}

void CalendarSceneBuilder::BuildProgressCard(engine::SceneObject& screen, CalendarObjects& made) {
    engine::SceneObject& card =
        UiKit::Child(screen, "progress", MARGIN, PROGRESS_TOP, CARD_WIDTH, PROGRESS_HEIGHT);
    UiKit::Panel(card, ThemeColors::SURFACE, UiKit::POPUP_RADIUS).raycastTarget = false;

    // The month's trophy on the left.
    auto& trophy = card.AddComponent<CalendarTrophy>();
    trophy.monthsData = made.monthsData;
    constexpr float DISC = 240.0f;
    // Centred in the card's height: (372 - 240) / 2 = 66 above and below. The disc object it
    // returns later carries the new-trophy badge.
    trophy.trophyImage = TrophyBadge::Build(card, "trophy", 36.0f, (PROGRESS_HEIGHT - DISC) * 0.5f, DISC);
    engine::SceneObject& disc = *trophy.trophyImage.disc;
    made.trophy = &trophy;
    made.screen->trophy = &trophy;

    // Days won, the bar and its gifts on the right.
    constexpr float LEFT = 36.0f + DISC + 48.0f;
    // LEFT is 36 + 240 + 48 = 324, so the width is 1008 - 324 - 60 = 624. The 60 on the right
    // leaves room for a gift marker at the very end of the bar, whose disc reaches 38 past it.
    const float width = CARD_WIDTH - LEFT - 60.0f;
    engine::SceneObject& caption = UiKit::Child(card, "caption", LEFT, 36.0f, width - 180.0f, 52.0f);
    UiKit::Text(caption, "daily_days_won", UiKit::BODY, true, ThemeColors::TEXT).horizontal =
        engine::HorizontalAlign::Left;
    engine::SceneObject& countObject =
        UiKit::Child(card, "count", LEFT + width - 180.0f, 36.0f, 180.0f, 52.0f);
    auto& count = UiKit::PlainText(countObject, "0/31", UiKit::BODY, true, ThemeColors::ACCENT);
    count.horizontal = engine::HorizontalAlign::Right;

    engine::SceneObject& barObject = UiKit::Child(card, "bar", LEFT, 144.0f, width, 24.0f);
    auto& bar = barObject.AddComponent<MonthProgressBar>();
    // Must equal the width of the track and the fill, or markers placed from it would not line up
    // with the filled part.
    bar.barWidth = width;
    bar.countText = &count;
    UiKit::Panel(UiKit::Child(barObject, "track", 0.0f, 0.0f, width, 24.0f), ThemeColors::ACCENT_SOFT, 12.0f)
        .raycastTarget = false;
    engine::SceneObject& fillObject = UiKit::Child(barObject, "fill", 0.0f, 0.0f, width, 24.0f);
    auto& fill = UiKit::Panel(fillObject, ThemeColors::ACCENT, 12.0f);
    fill.raycastTarget = false;
    // Progress is shown through fillAmount, from 0 for empty to 1 for full, while the object
    // itself keeps the full width of the bar.
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    bar.fill = &fill;
    // Added after the track and the fill, so the markers lie above both. Their order in gifts
    // matches the index in their names.
    for (int i = 0; i < MAX_GIFTS; ++i) bar.gifts.push_back(BuildGiftMarker(barObject, i));
    made.screen->progressBarDaysCompleted = &bar;

    engine::SceneObject& earned = UiKit::Child(card, "trophy_earned", LEFT, 264.0f, width, 48.0f);
    UiKit::Text(earned, "daily_trophy_earned", UiKit::CAPTION, true, ThemeColors::ACCENT).horizontal =
        engine::HorizontalAlign::Left;
    // Starts at the same spot as the earned line, so the two must not be visible together. It is
    // 84 high for a text on two lines and ends at 348, within the card's 372.
    engine::SceneObject& waiting = UiKit::Child(card, "trophy_waiting", LEFT, 264.0f, width, 84.0f);
    auto& waitingLabel =
        UiKit::Text(waiting, "daily_trophy_waiting", UiKit::CAPTION, false, ThemeColors::TEXT_SECONDARY);
    waitingLabel.horizontal = engine::HorizontalAlign::Left;
    // A child of the disc, so it moves along with the trophy. It is 24 wider on both sides and
    // covers y 200 to 248, hanging 8 below the 240 disc.
    engine::SceneObject& fresh = UiKit::Child(disc, "new_trophy", -24.0f, DISC - 40.0f, DISC + 48.0f, 48.0f);
    UiKit::Panel(fresh, ThemeColors::ACCENT, 24.0f).raycastTarget = false;
    UiKit::Text(UiKit::Child(fresh, "label", 12.0f, 0.0f, DISC + 24.0f, 48.0f), "daily_new_trophy",
                UiKit::CAPTION, true, ThemeColors::ON_ACCENT);
    // Hidden from the start; CalendarTrophy gets the object below and can turn it on.
    fresh.SetActive(false);
    trophy.earnedText = &earned;
    trophy.waitingText = &waiting;
    trophy.newTrophyText = &fresh;
}

void CalendarSceneBuilder::BuildPlayButton(engine::SceneObject& screen, CalendarObjects& made) {
    // This is the component BuildMonthNavigation added to the screen. The result is dereferenced
    // at once, so that builder must have run before.
    auto& texts = *screen.GetComponent<CalendarTexts>();
    CalendarGame* calendar = made.calendar;
    texts.selectedDate.compute = [calendar] {
        return CalendarDateText::DayAndMonth(calendar->CellSelectedDateTime());
    };
    engine::SceneObject& play =
        UiKit::Child(screen, "play_button", 90.0f, PLAY_TOP, 900.0f, UiKit::PILL_HEIGHT);
    made.playButton = &UiKit::Pill(play, "daily_play", true);
    CalendarScreenObj* owner = made.screen;
    texts.playCaption.compute = [owner] { return owner->PlayText(); };
    // Pill creates its label with the fixed key daily_play. Pointing the label's LocalizedText at
    // playCaption makes the caption come from PlayText instead. This relies on Pill naming the
    // child "label" and giving it a LocalizedText.
    engine::SceneObject& caption = *play.Find("label");
    caption.GetComponent<LocalizedText>()->localizedVariable = &texts.playCaption;
    made.playButtonText = caption.GetComponent<engine::Label>();
    made.screen->playButtonText = made.playButtonText;
    engine::SceneObject& date =
        UiKit::Child(screen, "selected_date", 90.0f, PLAY_TOP + UiKit::PILL_HEIGHT + 12.0f, 900.0f, 52.0f);
    made.selectedDateText =
        &ComputedText(date, texts.selectedDate, UiKit::CAPTION, false, ThemeColors::TEXT_SECONDARY);
    made.screen->selectedDateText = made.selectedDateText;
    // Gives the screen the same format that selectedDate uses, so a date it writes itself reads
    // like the computed one.
    made.screen->formatDate = [](const CalendarDay& day) { return CalendarDateText::DayAndMonth(day); };
}

CalendarTrophiesRoomPopup& CalendarSceneBuilder::BuildTrophyRoom(const NavigationRefs& nav,
                                                                 CalendarObjects& made) {
    // Stays null until PopupFrameBuilder calls the factory below, which stores the new popup
    // through the captured reference. The lines after Build use room directly, so the factory has
    // to run during that call and not later.
    CalendarTrophiesRoomPopup* room = nullptr;
    const auto frame =
        PopupFrameBuilder::Build(nav, ConstValue::POPUP_DAILY_TROPHIES_ROOM, "trophy_room_title",
                                 ROOM_CARD_HEIGHT, [&room](engine::SceneObject& object) -> UIPopup& {
                                     room = &object.AddComponent<CalendarTrophiesRoomPopup>();
                                     return *room;
                                 });
    engine::SceneObject& card = *frame.card;
    // Copied from the calendar so that both go back to the same year; a later change to the
    // calendar's value does not reach the room.
    room->limitedYear = made.calendar->limitedYear;

    const float rowTop = frame.contentTop;
    engine::SceneObject& prev = UiKit::Child(card, "prev_page", 48.0f, rowTop, 120.0f, 120.0f);
    engine::SceneObject& next =
        UiKit::Child(card, "next_page", UiKit::POPUP_WIDTH - 168.0f, rowTop, 120.0f, 120.0f);
    engine::SceneObject& year =
        UiKit::Child(card, "year", 180.0f, rowTop, UiKit::POPUP_WIDTH - 360.0f, 120.0f);
    room->yearText = &UiKit::PlainText(year, "", UiKit::POPUP_TITLE, true, ThemeColors::ACCENT);
    room->buttonPrevPage = &prev;
    room->buttonNextPage = &next;

    engine::SceneObject& view = UiKit::Child(card, "pages", 48.0f, ROOM_TOP, ROOM_WIDTH, ROOM_PAGE_HEIGHT);
    engine::SceneObject& content = view.AddChild("content");
    auto& scroll = view.AddComponent<engine::ScrollArea>();
    scroll.content = &content;
    // Pages lie side by side, so the view scrolls sideways only. With inertia off a released drag
    // does not glide on, and the snap decides where the page comes to rest.
    scroll.horizontal = true;
    scroll.vertical = false;
    scroll.inertia = false;
    auto& snap = view.AddComponent<UIScrollSnap>();
    snap.scrollRectComponent = &scroll;
    // As large as the view itself, so one year fills it at a time.
    snap.pageSize = {ROOM_WIDTH, ROOM_PAGE_HEIGHT};
    room->uiScrollSnap = &snap;
    snap.OnScrollChangeValue.Bind(
        [room](const std::vector<ScrollSnapSendData>& pages) { room->OnScrollSnapChangedValue(pages); });
    // As in the handler above, room is captured by value. It is a local pointer, and a reference
    // to it would be left dangling once this function returns.
    snap.OnCurrentPage.Bind([room](int page) { room->OnCurrentTrophyPage(page); });
    // The arrows ask the snap for the neighbouring page instead of telling the room, which hears
    // about pages through the two callbacks above.
    IconButton(prev, "Icons/chevron.svg", ThemeColors::ACCENT, 60.0f, 180.0f).onClick.Bind([&snap] {
        snap.OnPrevPage(true);
    });
    IconButton(next, "Icons/chevron.svg", ThemeColors::ACCENT, 60.0f).onClick.Bind([&snap] {
        snap.OnNextPage(true);
    });

    // An inactive parent, so pages parked under it are out of sight without being destroyed.
    engine::SceneObject& pool = card.AddChild("page_pool");
    pool.SetActive(false);
    room->poolRoot = &pool;
    auto* monthNames = made.screen->searchMonthName;
    MonthDataContainerSO* monthsData = made.monthsData;
    // One call makes one year page under the given parent. Both pointers are copied out of made
    // first, because the popup keeps this template longer than made is certain to live.
    room->pageTemplate = [monthsData, monthNames](engine::SceneObject& parent) -> TrophiesPage& {
        return BuildTrophiesPage(parent, monthsData, monthNames);
    };
    return *room;
}

void CalendarSceneBuilder::DecorateMenuCard(engine::SceneObject& card, CalendarObjects& made) {
    // Without month data the card is left as it is, and the date label and done mark in made are
    // not set, for which State reports a null menuCard.
    if (!made.monthsData) return;
    MonthDataContainerSO& monthsData = *made.monthsData;
    // Lives on the card itself, so menuDate exists as long as the label that reads it.
    auto& texts = card.AddComponent<CalendarTexts>();
    texts.menuDate.compute = [] { return CalendarDateText::DayAndMonth(CalendarDay::Today()); };
    // The subtitle is optional: without it the done mark and the status lines are still built, and
    // the refresh below skips the date.
    if (engine::SceneObject* subtitle = card.Find("subtitle")) {
        if (auto* localized = subtitle->GetComponent<LocalizedText>()) {
            localized->localizedVariable = &texts.menuDate;
            localized->Refresh();
        }
        if (auto* label = subtitle->GetComponent<engine::Label>()) {
            label->bold = true;
            made.menuDateText = label;
        }
        UiKit::SetRole(*subtitle, ThemeColors::ACCENT);
    }
    const float width = card.Layout().sizeDelta.x;
    engine::SceneObject& done = UiKit::Child(card, "today_done", width - 36.0f - 72.0f, 56.0f, 72.0f, 72.0f);
    UiKit::Panel(done, ThemeColors::ACCENT, 36.0f).raycastTarget = false;
    UiKit::Icon(UiKit::Child(done, "icon", 16.0f, 16.0f, 40.0f, 40.0f), "Icons/check.svg",
                ThemeColors::ON_ACCENT);
    // Under the date line, ending 36 px above the card edge as the other cards' subtitles do.
    engine::SceneObject& status = UiKit::Child(card, "today_status", 36.0f, 260.0f, width - 72.0f, 40.0f);
    auto& open = UiKit::Text(status, "card_daily_open", UiKit::CAPTION, false, ThemeColors::TEXT_SECONDARY);
    open.horizontal = engine::HorizontalAlign::Left;
    open.wrap = false;
    // Shares its place with the status line above. The refresh gives them opposite states, so
    // exactly one of the two is active.
    engine::SceneObject& solved = UiKit::Child(card, "today_solved", 36.0f, 260.0f, width - 72.0f, 40.0f);
    auto& solvedLabel = UiKit::Text(solved, "card_daily_done", UiKit::CAPTION, true, ThemeColors::ACCENT);
    solvedLabel.horizontal = engine::HorizontalAlign::Left;
    solvedLabel.wrap = false;
    made.menuDoneMark = &done;
    // Read after the subtitle block that may set it, and copied so the refresh does not depend on
    // made. It can be null.
    engine::Label* dateLabel = made.menuDateText;
    // Also when the menu comes back after midnight: the card follows the day.
    auto refresh = [&done, &status, &solved, &monthsData, dateLabel] {
        // Asked anew on each run, since a day kept from building time would go stale at midnight.
        const CalendarDay today = CalendarDay::Today();
        if (dateLabel) dateLabel->text = CalendarDateText::DayAndMonth(today);
        const bool won = monthsData.IsDayCompleted(today);
        done.SetActive(won);
        status.SetActive(!won);
        solved.SetActive(won);
    };
    // Sets the first state right away, as the binding below acts only on a later showing of the
    // screen, and only if the card's direct parent has a UIScreen.
    refresh();
    if (auto* screen = card.Parent() ? card.Parent()->GetComponent<UIScreen>() : nullptr)
        screen->OnShowImmediateExtended.Bind(refresh);
}

// Takes a snapshot without changing anything. Missing parts become null, so the same keys are
// present in each result, and ordered_json keeps them in the order written here. Dates become
// arrays such as [2024, 5, 17].
nlohmann::ordered_json CalendarSceneBuilder::State(const CalendarObjects& made) {
    auto day = [](const CalendarDay& date) {
        return nlohmann::ordered_json::array({date.year, date.month, date.day});
    };
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    state["shown"] = made.calendar ? day(made.calendar->CurrentDateTime()) : nullptr;
    state["selected"] = made.calendar ? day(made.calendar->CellSelectedDateTime()) : nullptr;
    nlohmann::ordered_json room = nullptr;
    // A room that is closed or has no scroll snap stays null, which sets it apart from an open
    // room with no trophies, whose earned list is empty.
    if (made.trophyRoom && made.trophyRoom->IsVisible() && made.trophyRoom->uiScrollSnap) {
        const int page = made.trophyRoom->uiScrollSnap->GetCurrentPage();
        room = nlohmann::ordered_json::object();
        // Pages count from 0 at the first year, so page 2 of a room starting in 2022 is 2024.
        room["year"] = made.trophyRoom->FirstYear() + page;
        nlohmann::ordered_json earned = nlohmann::ordered_json::array();
        // ContentOf may give null, in which case the list stays empty. Item months count from 0
        // and are reported from 1, so January appears as 1.
        if (const TrophiesPage* content = made.trophyRoom->ContentOf(page))
            for (const TrophyItem* item : content->trophyItems)
                if (item && item->IsCompleted()) earned.push_back(item->month + 1);
        room["earned"] = earned;
    }
    state["trophyRoom"] = room;
    nlohmann::ordered_json card = nullptr;
    if (made.menuDateText && made.menuDoneMark) {
        card = nlohmann::ordered_json::object();
        card["date"] = made.menuDateText->text;
        // Read from the mark and not from the month data, so it tells what the card shows at this
        // moment.
        card["done"] = made.menuDoneMark->ActiveSelf();
    }
    state["menuCard"] = card;
    state["trophyEarned"] = made.trophy ? made.trophy->IsEarnedShown() : false;
    // ToJson returns text with the list wrapped under JsonArray::KEY. Parsing it and taking that
    // entry puts the bare list into the state instead of a quoted string.
    state["months"] =
        made.monthsData
            ? nlohmann::ordered_json::parse(JsonArray::ToJson(made.monthsData->monthsData))[JsonArray::KEY]
            : nlohmann::ordered_json(nullptr);
    return state;
}
