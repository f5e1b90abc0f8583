/*
 * Keeps one moment in two forms, the calendar fields that go into the JSON and the wall time that
 * callers read. SetDateTime derives the fields from the time, and loading derives the time from
 * the fields, so both change together.
 */
#include "progression/DateTimeData.h"

#include <fmt/format.h>

#include "engine/core/Logger.h"
#include "shared/SaveAndLoadData.h"

void DateTimeData::LoadDateTime(std::string_view key, engine::WallTime fallback) {
    if (!key.empty()) keySavePrefix = std::string(key);
    const std::string stored = SaveAndLoadData::GetString(keySavePrefix, "");
    if (stored.empty()) {
        SetDateTime(fallback);
        return;
    }
    // Read into a separate object, so a text that fails halfway leaves this one's fields and key
    // untouched.
    DateTimeData read;
    const bool parsed = engine::FromJsonText(stored, read, keySavePrefix);
    if (!parsed || !read.HasValidFields()) {
        engine::Logger::Warning(
            "[DateTimeData] The date under \"", keySavePrefix, "\" cannot be read (\"", stored,
            "\"); the fallback date is used and the stored text stays until the next save.");
        SetDateTime(fallback);
        return;
    }
    // Copies the date fields but not the stored keySavePrefix, so later saves go to the key used
    // for this load.
    CopyFields(read.Fields());
    BuildDateTime();
}

void DateTimeData::SetDateTime(engine::WallTime value) {
    CopyFields(engine::ToLocalDate(value));
    dateTime = value;
}

void DateTimeData::SavData() const {
    SaveAndLoadData::SaveString(keySavePrefix, engine::ToJsonText(*this));
}

void DateTimeData::ClearDateTimePrefix() const {
    // LoadDateTime treats an empty text like a missing one and takes the fallback.
    SaveAndLoadData::SaveString(keySavePrefix, "");
}

void DateTimeData::Printf() const {
    engine::Logger::Info("Date Time Data ", fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month,
                                                        day, hour, minute, second));
}

void DateTimeData::CopyFields(const engine::LocalDate& date) {
    year = date.year;
    month = date.month;
    day = date.day;
    hour = date.hour;
    minute = date.minute;
    second = date.second;
}

engine::LocalDate DateTimeData::Fields() const {
    return {year, month, day, hour, minute, second};
}

bool DateTimeData::HasValidFields() const {
    using namespace std::chrono;
    // The ranges of the ints are tested below as well, because chrono keeps month and day in small
    // types where 257 could turn into 1. date.ok() then rejects days such as 31 April.
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31 && date.ok() &&
           hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

void DateTimeData::BuildDateTime() {
    dateTime = engine::FromLocalDate(Fields());
}
