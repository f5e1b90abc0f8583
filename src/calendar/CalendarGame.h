#pragma once
// The month grid: lays a month out on its 42 day cells, marks won days from
// the month store, locks the days after today, chooses the default day and
// keeps the player between January of the earliest year and the current
// month. The chosen date goes out through onDateSelected (the screen, the
// trophy and the daily mode listen).
#include <array>

#include "calendar/CalendarDay.h"
#include "calendar/CalendarMonthLayout.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "shared/IBoolCondition.h"

class CalendarItem;
class MonthDataContainerSO;
namespace engine {
class SceneObject;
}

class CalendarGame : public engine::Component, public IBoolCondition {
public:
    int limitedYear = 2024;
    MonthDataContainerSO* monthsData = nullptr;
    std::array<CalendarItem*, CalendarMonthLayout::totalDate> items{};  // the 42 places, week rows
    engine::SceneObject* buttonPrevMonth = nullptr;
    engine::SceneObject* buttonNextMonth = nullptr;

    engine::Event<CalendarDay> onDateSelected;
    engine::Event<CalendarDay> onTimeChangedValue;  // the month shown changed

    void OnDateTimeNow();
    void OnMonthTimeChanged(int delta);
    void OnSelectedItemUnFinished();
    void DateSelected(CalendarItem* cell);
    // Shows the month of `date` with that day selected (after a daily game).
    void ShowDay(const CalendarDay& date);
    void RefeshCaledar(const CalendarDay& date);

    // The day cell of a date of the shown month, or null.
    CalendarItem* ItemOf(const CalendarDay& date) const;
    bool IsDateNow() const;
    bool BoolValueCondtion() const override { return IsDateNow(); }
    bool IsPrevMonth() const;
    bool IsNextMonth() const;

    const CalendarDay& CurrentDateTime() const { return currentDateTime; }
    const CalendarDay& CellSelectedDateTime() const { return selectedDate; }
    CalendarItem* CurrentItemSelected() const { return currentItemSelected; }

private:
    void SelectDay(int day);
    CalendarDay currentDateTime = CalendarDay::Today();
    CalendarDay selectedDate = currentDateTime;
    CalendarItem* currentItemSelected = nullptr;
    CalendarMonthLayout layout;
};
