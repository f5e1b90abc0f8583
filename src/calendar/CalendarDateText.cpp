/*
 * Builds each date by filling a pattern from the word table, so the order of day, month and year
 * belongs to the language's pattern and not to this code.
 */
#include "calendar/CalendarDateText.h"

#include "board/LocalizedPatternVariable.h"
#include "ui/LocalizedStrings.h"

// The month number goes in unpadded: January asks for month_date_1.
std::string CalendarDateText::MonthName(const CalendarDay& date) {
    // The genitive form ("24 декабря"), which a date takes in several languages.
    return LocalizedStrings::Text("month_date_" + std::to_string(date.month));
}

std::string CalendarDateText::DayAndMonth(const CalendarDay& date) {
    return LocalizedPatternVariable::Fill(LocalizedStrings::Text("daily_date_format"),
                                          {std::to_string(date.day), MonthName(date)});
}

std::string CalendarDateText::Full(const CalendarDay& date) {
    return LocalizedPatternVariable::Fill(
        LocalizedStrings::Text("daily_full_date_format"),
        {std::to_string(date.day), MonthName(date), std::to_string(date.year), ","});
}
