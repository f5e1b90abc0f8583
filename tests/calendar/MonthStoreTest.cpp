// The month store: what is written under "months_data", when, and what a
// bad stored text costs.
#include <gtest/gtest.h>

#include "CalendarTestSupport.h"
#include "calendar/CalendarPaths.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "shared/SharedAssetLibrary.h"
#include "util/JsonArray.h"

namespace {

using calendartest::At;
using calendartest::CalendarFixture;

// Drives the month container and compares its answers with the text it leaves in the preference
// store. Load releases the shared assets and fetches the container again, which acts as a restart
// on the same store: earlier wins can then come only from the stored text. Stored parses that text
// without asking the container, so a test can see a write before another frame runs. The fixture's
// clock stands at 14 March 2025 unless a test moves it, and it decides which month is made at the
// start and which days lie ahead.
class MonthStore : public CalendarFixture {
protected:
    MonthDataContainerSO& Load() {
        SharedAssetLibrary::Instance().ReleaseAll();
        return *SearchDataFromResourcesFolder::Get<MonthDataContainerSO>(CalendarPaths::MONTHS_DATA);
    }
    std::vector<MonthData> Stored() {
        return JsonArray::FromJson<MonthData>(store.GetString("months_data", ""));
    }
};

TEST_F(MonthStore, FirstStartStoresTheCurrentMonthAndAWinIsStoredAtOnce) {
    MonthDataContainerSO& months = Load();
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored()[0].month, 3);
    EXPECT_EQ(Stored()[0].days.size(), 31u);
    // Pins the raw text, wrapper name and field order included. With position 0, rfind can match
    // only at the very start and gives npos otherwise.
    EXPECT_EQ(
        store.GetString("months_data", "").rfind("{\"private_ad\":[{\"triggerNewTrophyGained\":false,", 0),
        0u);

    EXPECT_TRUE(months.MarkDayCompleted({2025, 3, 12}));
    // Day flags are 0-based, so day 12 is days[11].
    EXPECT_TRUE(Stored()[0].days[11]) << "written before the next frame";
    EXPECT_FALSE(months.MarkDayCompleted({2025, 3, 12})) << "a day won again is no new win";
    EXPECT_FALSE(months.MarkDayCompleted({2025, 3, 15})) << "a day after today";
    EXPECT_FALSE(months.MarkDayCompleted({2025, 2, 30})) << "no such day";
    EXPECT_TRUE(months.MarkDayCompleted({2025, 2, 1}));
    // The month comes before the year here, while a date lists the year first.
    EXPECT_EQ(months.DaysCompleted(3, 2025), 1);
    EXPECT_EQ(months.DaysCompleted(2, 2025), 1);
    EXPECT_FALSE(months.IsDayCompleted({2025, 4, 1})) << "a month ahead has no record";
    EXPECT_EQ(months.SearchMonthData(4, 2025), nullptr);

    // In April, March is no longer the month made at the start, so its wins have to come from the
    // store.
    clock.Set(At(2025, 4, 2));
    MonthDataContainerSO& again = Load();
    EXPECT_TRUE(again.IsDayCompleted({2025, 3, 12}));
    EXPECT_TRUE(again.IsDayCompleted({2025, 2, 1}));
    EXPECT_FALSE(again.IsDayCompleted({2025, 3, 13}));
}

TEST_F(MonthStore, AWholeMonthIsCompleteAndItsFlagsAreStored) {
    MonthDataContainerSO& months = Load();
    // February 2025 has 28 days, so 27 wins leave it open and the next one completes it. WinDays
    // fetches the container itself and reaches the one that Load returned.
    WinDays(2025, 2, 1, 27);
    EXPECT_FALSE(months.IsMonthCompleted(2, 2025));
    WinDays(2025, 2, 28, 28);
    EXPECT_TRUE(months.IsMonthCompleted(2, 2025));
    months.MarkTrophyShown(2, 2025);
    EXPECT_TRUE(months.MarkGiftClaimed(2, 2025, 7));
    EXPECT_FALSE(months.MarkGiftClaimed(2, 2025, 7));
    // Each of these checks loads anew, so the flags are read back from the text and not from the
    // object that set them.
    EXPECT_TRUE(Load().SearchMonthData(2, 2025)->triggerNewTrophyGained);
    EXPECT_TRUE(Load().SearchMonthData(2, 2025)->IsGiftClaimed(7));
    EXPECT_FALSE(Load().SearchMonthData(2, 2025)->IsGiftClaimed(14));
}

TEST_F(MonthStore, AnUnreadableTextIsKeptAsideAndTheCalendarStartsAfresh) {
    store.SetString("months_data", "{\"private_ad\": [tru");
    MonthDataContainerSO& months = Load();
    EXPECT_GE(CountLogged("cannot be read"), 1u);
    EXPECT_EQ(store.GetString("months_data_unreadable", ""), "{\"private_ad\": [tru");
    ASSERT_EQ(months.monthsData.size(), 1u) << "today's month, fresh";
    EXPECT_TRUE(months.MarkDayCompleted({2025, 3, 1}));
    // A second bad start keeps the first text aside, not what we wrote since.
    store.SetString("months_data", "[]");
    Load();
    EXPECT_EQ(store.GetString("months_data_unreadable", ""), "{\"private_ad\": [tru");
}

// A stored month as the game writes it: `won` of `count` day flags set from day 1.
std::string StoredMonth(int month, int year, int count, int won, bool trophyShown = false) {
    std::string days;
    // The comma goes before each flag but the first: a count of 3 with 1 won gives
    // true,false,false.
    for (int i = 0; i < count; ++i) days += std::string(i ? "," : "") + (i < won ? "true" : "false");
    return "{\"triggerNewTrophyGained\":" + std::string(trophyShown ? "true" : "false") +
           ",\"month\":" + std::to_string(month) + ",\"year\":" + std::to_string(year) + ",\"days\":[" +
           days + "]}";
}

TEST_F(MonthStore, AMonthThatDoesNotFitIsDroppedAndTheOthersKept) {
    // February has 2 flags where 28 are needed, month 13 does not exist, and one entry is no
    // object. January comes twice, first fully won and then empty.
    store.SetString("months_data", "{\"private_ad\":[" + StoredMonth(2, 2025, 2, 1) + "," +
                                       StoredMonth(1, 2025, 31, 31, true) + "," +
                                       StoredMonth(13, 2025, 31, 0) + ",\"not a month\"," +
                                       StoredMonth(1, 2025, 31, 0) + "," + StoredMonth(3, 2025, 31, 1) +
                                       "]}");
    MonthDataContainerSO& months = Load();
    EXPECT_GE(CountLogged("does not fit its month"), 3u) << "February, month 13 and the bare text";
    ASSERT_EQ(months.monthsData.size(), 2u);
    // A complete January shows that the first of its two records was kept, since the second has no
    // wins.
    EXPECT_TRUE(months.IsMonthCompleted(1, 2025));
    EXPECT_TRUE(months.SearchMonthData(1, 2025)->triggerNewTrophyGained);
    EXPECT_EQ(months.DaysCompleted(), 1) << "March, today's month, is current";
    EXPECT_EQ(months.SearchMonthData(2, 2025), nullptr);
    // Marking a February day makes a fresh February; January and March stay.
    EXPECT_TRUE(months.MarkDayCompleted({2025, 2, 3}));
    // January, March and the new February: the dropped entries do not return when the months are
    // written again.
    EXPECT_EQ(Stored().size(), 3u);
}

}  // namespace
