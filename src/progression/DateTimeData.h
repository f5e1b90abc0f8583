#pragma once
// A calendar date and time stored as JSON under its own preference key (the
// explore mode keeps its play date this way). Loading never saves: a key
// that holds nothing gives the fallback until SavData is called.
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/storage/JsonRecord.h"

class DateTimeData {
public:
    std::string keySavePrefix;
    int day = 1;
    int month = 1;
    int year = 1970;
    int hour = 0;
    int minute = 0;
    int second = 0;

    // An empty key uses keySavePrefix; another key becomes keySavePrefix. A
    // stored text that cannot be read, or names no real date, is logged and
    // gives the fallback.
    void LoadDateTime(std::string_view key, engine::WallTime fallback);
    void SetDateTime(engine::WallTime value);
    void SavData() const;
    void ClearDateTimePrefix() const;
    void Printf() const;
    engine::WallTime GetDateTime() const { return dateTime; }

    SUDOKU_JSON_RECORD_FRIEND(DateTimeData, keySavePrefix, day, month, year, hour, minute, second)

private:
    void CopyFields(const engine::LocalDate& date);
    engine::LocalDate Fields() const;
    bool HasValidFields() const;
    void BuildDateTime();
    engine::WallTime dateTime{};
};
