#pragma once
// The resource paths of the daily calendar and its trophies.
#include <string>

class CalendarPaths {
public:
    static constexpr const char* MONTHS_DATA = "SharedAsset/variables/calendar/var_months_data_container";
    static constexpr const char* MONTH_NAMES = "SharedAsset/variables/calendar/var_search_month_name";
    // The chosen date and the last daily win, shared with the daily mode.
    static constexpr const char* DAILY_CHALLENGE = "SharedAsset/variables/calendar/var_daily_challenge";
    // The earliest year the calendar browses back to.
    static constexpr const char* LIMITED_YEAR = "SharedAsset/variables/calendar/var_int_limited_year";
    // The won days each gift of the month waits for, in gift order.
    static constexpr const char* DAYS_REQUEST_CLAIM_REWARD =
        "SharedAsset/variables/calendar/var_int_array_days_request_claim_reward";

    // What each gift gives, one reward line per gift.
    static constexpr const char* GIFT_REWARDS = "SharedAsset/variables/calendar/var_resources_daily_gifts";

    // The trophy picture of a month, index 0 = January.
    static std::string TrophySprite(int monthIndex);
};
