#pragma once
// The years of the trophy room: one page per year from the earliest year
// the calendar reaches to the current one. A clock set before the earliest
// year still gives one page, the current year's.
class TrophyRoomPages {
public:
    static int FirstYear(int limitedYear, int currentYear) {
        return limitedYear <= currentYear ? limitedYear : currentYear;
    }
    static int PageCount(int limitedYear, int currentYear) {
        return currentYear - FirstYear(limitedYear, currentYear) + 1;
    }
    static int YearOfPage(int limitedYear, int currentYear, int page) {
        return FirstYear(limitedYear, currentYear) + page;
    }
};
