/*
 * Keeps the won days of the played months in memory and mirrors them to one stored JSON text. Load
 * rebuilds the list from that text, and RegisterData finds or adds the month of a date and makes
 * it the current one. The Mark methods change a record and save at once, returning early when
 * there is nothing to change. The current month is held as an index, not a pointer, so it stays
 * right when the list grows.
 */
#include "calendar/MonthDataContainerSO.h"

#include "engine/core/Logger.h"
#include "shared/LogColors.h"
#include "shared/SaveAndLoadData.h"
#include "shared/SharedAssetConfig.h"
#include "util/JsonArray.h"
#include "util/StringUtility.h"

void MonthDataContainerSO::Configure(const nlohmann::ordered_json& config) {
    SharedAssetConfig(*this, config).Read("displayLogger", displayLogger);
}

// Starts from an empty list, so a second Load replaces the records instead of adding to them.
// After a readable text without this month, current stays empty until RegisterData is called.
void MonthDataContainerSO::Load() {
    monthsData.clear();
    current.reset();
    const std::string text = SaveAndLoadData::GetString(MONTHs_DATA_KEY_SAVE, "");
    if (text.empty()) {
        RegisterData(CalendarDay::Today());
        return;
    }
    std::vector<MonthData> read;
    if (!JsonArray::FromJson(text, read)) {
        engine::Logger::Error("[Calendar] The stored months under \"", MONTHs_DATA_KEY_SAVE,
                              "\" cannot be read; they are kept under \"", MONTHs_DATA_KEY_SAVE,
                              UNREADABLE_SUFFIX, "\" and the calendar starts afresh.");
        // The old text has to be set aside before RegisterData, because adding today's month saves
        // over the same key.
        KeepUnreadableText(text);
        RegisterData(CalendarDay::Today());
        return;
    }
    AddReadRecords(read);
    const CalendarDay today = CalendarDay::Today();
    if (const int index = IndexOf(today.month, today.year); index >= 0)
        current = static_cast<std::size_t>(index);
}

// The fit check comes before the duplicate check, so a damaged record cannot take the place of a
// good one for the same month further on. Nothing is saved here: dropped records stay in the
// stored text until the next Save.
void MonthDataContainerSO::AddReadRecords(std::vector<MonthData>& read) {
    for (std::size_t i = 0; i < read.size(); ++i) {
        MonthData& record = read[i];
        if (!record.FitsItsMonth()) {
            engine::Logger::Error("[Calendar] Stored month ", i, " (", record.month, "/", record.year,
                                  " with ", record.days.size(),
                                  " days) does not fit its month and was dropped; the others are kept.");
            continue;
        }
        if (IndexOf(record.month, record.year) >= 0) {
            engine::Logger::Warning("[Calendar] A second record of ", record.month, "/", record.year,
                                    " was dropped; the first is kept.");
            continue;
        }
        monthsData.push_back(std::move(record));
    }
}

void MonthDataContainerSO::KeepUnreadableText(const std::string& text) const {
    // Only the first unreadable text is kept: a later one is what we wrote.
    const std::string key = std::string(MONTHs_DATA_KEY_SAVE) + UNREADABLE_SUFFIX;
    if (!SaveAndLoadData::HasKey(key)) SaveAndLoadData::SaveString(key, text);
}

void MonthDataContainerSO::Save() const {
    SaveAndLoadData::SaveString(MONTHs_DATA_KEY_SAVE, JsonArray::ToJson(monthsData));
    if (displayLogger)
        engine::Logger::Info(StringUtility::ColorText(
            StringUtility::CreateStringWithParams("[Calendar] Saved ", monthsData.size(), " months"),
            LogColors::CYAN));
}

int MonthDataContainerSO::IndexOf(int month, int year) const {
    for (std::size_t i = 0; i < monthsData.size(); ++i)
        if (monthsData[i].month == month && monthsData[i].year == year) return static_cast<int>(i);
    return -1;
}

// Adding a month can move the whole vector, so pointers handed out by earlier calls must not be
// used after this one. A date after today returns before anything changes, current included.
MonthData* MonthDataContainerSO::RegisterData(const CalendarDay& date) {
    if (date > CalendarDay::Today()) return nullptr;
    int index = IndexOf(date.month, date.year);
    if (index < 0) {
        monthsData.emplace_back(date.month, date.year);
        index = static_cast<int>(monthsData.size()) - 1;
        Save();
    }
    current = static_cast<std::size_t>(index);
    return &monthsData[*current];
}

// This is more than a read: asking about a past day adds and stores its month when missing, and
// makes that month the current one.
bool MonthDataContainerSO::IsDayCompleted(const CalendarDay& date) {
    const MonthData* record = RegisterData(date);
    return record && record->GetDayComplete(date.day - 1);
}

// Works on whichever month was registered last, so the caller must have selected the right one
// first. Day 1 is index 0; an index outside the month changes nothing.
void MonthDataContainerSO::UpdateDayComplete(int dayIndex) {
    MonthData* record = CurrentCalendarData();
    if (!record || dayIndex < 0 || dayIndex >= static_cast<int>(record->days.size())) return;
    record->days[static_cast<std::size_t>(dayIndex)] = true;
    Save();
}

MonthData* MonthDataContainerSO::SearchMonthData(int month, int year) {
    const int index = IndexOf(month, year);
    return index < 0 ? nullptr : &monthsData[static_cast<std::size_t>(index)];
}

const MonthData* MonthDataContainerSO::FindMonthData(int month, int year) const {
    const int index = IndexOf(month, year);
    return index < 0 ? nullptr : &monthsData[static_cast<std::size_t>(index)];
}

// A month without a record counts as not completed, and asking does not create one, unlike
// IsDayCompleted.
bool MonthDataContainerSO::IsMonthCompleted(int month, int year) const {
    const MonthData* record = FindMonthData(month, year);
    return record && record->IsMonthComplete();
}

int MonthDataContainerSO::DaysCompleted(int month, int year) const {
    const MonthData* record = FindMonthData(month, year);
    return record ? record->DaysCompleted() : 0;
}

int MonthDataContainerSO::DaysCompleted() const {
    return current && *current < monthsData.size() ? monthsData[*current].DaysCompleted() : 0;
}

MonthData* MonthDataContainerSO::CurrentCalendarData() {
    return current && *current < monthsData.size() ? &monthsData[*current] : nullptr;
}

bool MonthDataContainerSO::MarkDayCompleted(const CalendarDay& date) {
    if (!date.IsValid()) {
        engine::Logger::Error("[Calendar] A won day that is no date (", date.year, "-", date.month, "-",
                              date.day, ") was not marked.");
        return false;
    }
    // The date is checked first because registering would otherwise add a record for a month that
    // does not exist.
    MonthData* record = RegisterData(date);
    if (!record) {
        engine::Logger::Warning("[Calendar] A won day after today was not marked.");
        return false;
    }
    if (record->GetDayComplete(date.day - 1)) return false;
    // The write has no bounds test of its own; it relies on a valid date and on a list as long as
    // its month. Day 31 goes to entry 30.
    record->days[static_cast<std::size_t>(date.day - 1)] = true;
    Save();
    return true;
}

void MonthDataContainerSO::MarkTrophyShown(int month, int year) {
    MonthData* record = SearchMonthData(month, year);
    if (!record || record->triggerNewTrophyGained) return;
    record->triggerNewTrophyGained = true;
    Save();
}

// The threshold itself is stored, not the gift's position, so the answer is true only for the
// first claim of that number in the month. A month without a record is not created and gives
// false.
bool MonthDataContainerSO::MarkGiftClaimed(int month, int year, int threshold) {
    MonthData* record = SearchMonthData(month, year);
    if (!record || record->IsGiftClaimed(threshold)) return false;
    record->giftsClaimed.push_back(threshold);
    Save();
    return true;
}
