/*
 * Each change of month goes through RefeshCaledar, which refills the reused cells, raises
 * onTimeChangedValue and then selects a default day. Default choices, ShowDay and taps all end in
 * DateSelected, the one place that moves the selection and raises onDateSelected.
 */
#include "calendar/CalendarGame.h"

#include <string>
#include <vector>

#include "calendar/CalendarItem.h"
#include "calendar/MonthDataContainerSO.h"
#include "engine/core/Logger.h"
#include "engine/core/SceneObject.h"

void CalendarGame::OnDateTimeNow() {
    RefeshCaledar(CalendarDay::Today());
}

void CalendarGame::OnMonthTimeChanged(int delta) {
    RefeshCaledar(CalendarMonthLayout::Browse(currentDateTime, delta, CalendarDay::Today(), limitedYear));
}

void CalendarGame::OnSelectedItemUnFinished() {
    const CalendarDay today = CalendarDay::Today();
    // A month without a record is passed on as an empty list of won days.
    const MonthData* record = monthsData ? monthsData->FindMonthData(layout.Month(), layout.Year()) : nullptr;
    SelectDay(CalendarMonthLayout::DefaultDay(layout.Year(), layout.Month(), today,
                                              record ? record->days : std::vector<bool>()));
}

void CalendarGame::ShowDay(const CalendarDay& date) {
    // currentDateTime holds today even before a month is laid out, so the cell lookup is needed
    // besides the month check. After a refresh the default day is announced first and the
    // requested day second.
    if (!date.SameMonth(currentDateTime) || !ItemOf(date)) RefeshCaledar(date);
    SelectDay(date.day);
}

void CalendarGame::RefeshCaledar(const CalendarDay& date) {
    currentDateTime = date;
    layout = CalendarMonthLayout::Of(date.year, date.month);
    const CalendarDay today = CalendarDay::Today();
    // The cells are about to stand for other dates, so the old pointer would name a day nobody
    // chose.
    currentItemSelected = nullptr;
    for (int position = 0; position < CalendarMonthLayout::totalDate; ++position) {
        CalendarItem* cell = items[static_cast<std::size_t>(position)];
        if (!cell) continue;
        const int day = layout.DayAt(position);
        // Scripts and tests tap a day by its number, whichever place it takes.
        cell->Object().SetName(day > 0 ? "day_" + std::to_string(day) : "place_" + std::to_string(position));
        cell->Object().SetActive(day > 0);
        if (day == 0) continue;
        const CalendarDay cellDate{date.year, date.month, day};
        const bool completed = monthsData && monthsData->IsDayCompleted(cellDate);
        cell->SetUp(completed, cellDate, today);
        // Has to follow SetUp, which clears the cell's listeners.
        cell->onPointerDownClicked.Subscribe({this, &CalendarGame::DateSelected});
    }
    // The grid's lookups registered the shown month last: it is the current one.
    if (monthsData) monthsData->RegisterData(date.FirstOfMonth());
    // Listeners hear of the new month before the day selected in it.
    onTimeChangedValue.Raise(currentDateTime);
    OnSelectedItemUnFinished();
    if (buttonPrevMonth) buttonPrevMonth->SetActive(IsPrevMonth());
    if (buttonNextMonth) buttonNextMonth->SetActive(IsNextMonth());
}

void CalendarGame::SelectDay(int day) {
    CalendarItem* cell = ItemOf({layout.Year(), layout.Month(), day});
    if (!cell) {
        engine::Logger::Error("Calendar Items Is Zero");
        return;
    }
    DateSelected(cell);
}

void CalendarGame::DateSelected(CalendarItem* cell) {
    if (!cell) return;
    // Stored before the event is raised, so a listener that reads CellSelectedDateTime already
    // gets the new day.
    selectedDate = cell->GetDateTime();
    if (currentItemSelected && currentItemSelected != cell) currentItemSelected->VisibleCurrent(false);
    currentItemSelected = cell;
    cell->VisibleCurrent(true);
    onDateSelected.Raise(selectedDate);
}

CalendarItem* CalendarGame::ItemOf(const CalendarDay& date) const {
    // PositionOf is given only a day number, so a date of another month must be turned away here
    // or it would match a cell of the shown one.
    if (date.year != layout.Year() || date.month != layout.Month()) return nullptr;
    const int position = layout.PositionOf(date.day);
    return position < 0 ? nullptr : items[static_cast<std::size_t>(position)];
}

// Asks the clock on each call, so the answer can change at midnight with the selection untouched.
bool CalendarGame::IsDateNow() const {
    return currentItemSelected && currentItemSelected->GetDateTime() == CalendarDay::Today();
}

bool CalendarGame::IsPrevMonth() const {
    return CalendarMonthLayout::CanBrowsePrev(currentDateTime, limitedYear);
}

bool CalendarGame::IsNextMonth() const {
    return CalendarMonthLayout::CanBrowseNext(currentDateTime, CalendarDay::Today());
}
