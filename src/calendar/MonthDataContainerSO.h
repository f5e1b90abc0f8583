#pragma once
// The daily challenge's progress: one MonthData per month played, all kept
// as one JSON text under "months_data" (the JsonArray wrapper). A shared
// asset, so the calendar, the trophies, the menu card and the daily mode
// all see the same records:
//
//   auto* months = SearchDataFromResourcesFolder::Get<MonthDataContainerSO>(CalendarPaths::MONTHS_DATA);
//   if (months->MarkDayCompleted(playedDay)) ...;   // stored before it returns
//
// Every change is written at once (the preference store commits it with the
// frame), so a kill right after a win keeps the win.
//
// Reading is outside input: a text that is not the wrapper is kept aside
// under "months_data_unreadable" and the calendar starts afresh; a month
// whose day list does not fit its month, and a second record of a month,
// are logged and dropped while the rest is kept.
#include <optional>
#include <string>
#include <vector>

#include "calendar/CalendarDay.h"
#include "calendar/MonthData.h"
#include "shared/ExtendedSharedAsset.h"

class MonthDataContainerSO : public ExtendedSharedAsset {
public:
    static constexpr const char* TYPE_NAME = "MonthDataContainerSO";
    static constexpr const char* MONTHs_DATA_KEY_SAVE = "months_data";
    static constexpr const char* UNREADABLE_SUFFIX = "_unreadable";

    std::vector<MonthData> monthsData;
    bool displayLogger = false;

    void Configure(const nlohmann::ordered_json& config) override;
    void OnLoaded() override { Load(); }
    void StartScreen() override { Load(); }
    void SaveDataQuitGame() override { Save(); }

    void Load();
    void Save() const;

    // The record of the date's month, made (and stored) when missing; none
    // for a date after today. It becomes CurrentCalendarData.
    MonthData* RegisterData(const CalendarDay& date);
    bool IsDayCompleted(const CalendarDay& date);
    // Day index (0-based) of CurrentCalendarData.
    void UpdateDayComplete(int dayIndex);
    MonthData* SearchMonthData(int month, int year);
    const MonthData* FindMonthData(int month, int year) const;
    bool IsMonthCompleted(int month, int year) const;
    int DaysCompleted(int month, int year) const;
    int DaysCompleted() const;
    MonthData* CurrentCalendarData();

    // Marks the day that was played as won and stores it. False when it was
    // won before (or lies after today): nothing changes then.
    bool MarkDayCompleted(const CalendarDay& date);
    // The month's trophy animation has played; stored.
    void MarkTrophyShown(int month, int year);
    // The gift of that threshold was paid this month; stored. False when it
    // was paid before.
    bool MarkGiftClaimed(int month, int year, int threshold);

private:
    void KeepUnreadableText(const std::string& text) const;
    void AddReadRecords(std::vector<MonthData>& read);
    int IndexOf(int month, int year) const;
    std::optional<std::size_t> current;
};
