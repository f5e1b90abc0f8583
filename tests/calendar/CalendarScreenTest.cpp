// The calendar screen and the trophy room played through taps on a fake
// clock: selection, locked days, browsing, the day animation with its gift
// and the new trophy, and the room's pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalendarTestSupport.h"
#include "calendar/CalendarGame.h"
#include "calendar/CalendarItem.h"
#include "calendar/CalendarScreenObj.h"
#include "calendar/CalendarTrophiesRoomPopup.h"
#include "calendar/CalendarTrophy.h"
#include "calendar/MonthProgressBar.h"
#include "calendar/TrophiesPage.h"
#include "calendar/TrophyItem.h"
#include "engine/ui/Label.h"
#include "shared/IntArraySO.h"
#include "ui/UIPopupContainer.h"
#include "ui/UIScreenContainer.h"

namespace {

using calendartest::At;
using calendartest::CalendarFixture;

// Records the sounds and gifts the screen reports, so tests can check their order and number.
class CalendarScreen : public CalendarFixture {
protected:
    void SetUp() override {
        CalendarFixture::SetUp();
        Build();
        // Both hooks are set after Build has made the screen and before the calendar opens, so
        // anything reported during opening is recorded too.
        made.screen->playSound = [this](const std::string& name) { sounds.push_back(name); };
        made.screen->onGiftReached = [this](int index, int) { gifts.push_back(index); };
        OpenCalendar();
    }
    CalendarGame& Grid() { return *made.calendar; }
    std::string Label(const std::string& path) {
        // A missing label component reads as empty text, so the comparison fails with a message
        // instead of following a null pointer.
        auto* label = Find(path).GetComponent<engine::Label>();
        return label ? label->text : std::string();
    }
    // The page scroller measures its pages from the laid-out canvas, which
    // a drawn frame would lay out.
    void SecondsWithLayout(float seconds) {
        // Lays the canvas out before every frame, in steps of a sixtieth of a second; half a
        // second is about 30 steps.
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            canvas->UpdateLayout();
            loop->Frame(1.0f / 60.0f);
        }
    }
    std::vector<std::string> sounds;
    std::vector<int> gifts;
};

TEST_F(CalendarScreen, OpensOnTodayAndSelectsOnlyDaysUpToToday) {
    EXPECT_EQ(Grid().CellSelectedDateTime(), (CalendarDay{2025, 3, 14}));
    EXPECT_TRUE(Grid().IsDateNow());
    EXPECT_EQ(Label("calendar/month_nav/title"), "March 2025");
    EXPECT_EQ(Label("calendar/selected_date"), "March 14");
    EXPECT_EQ(Find("calendar/grid/day_1").Name(), "day_1");
    // Equal x positions put day 1 in the column of weekday 6, the last one when weeks start on
    // Sunday.
    EXPECT_EQ(Find(Day(1)).Layout().anchoredPosition.x,
              Find("calendar/grid/weekday_6").Layout().anchoredPosition.x)
        << "March 2025 starts on a Saturday";

    EXPECT_TRUE(Tap(Day(3)));
    Frames(2);
    EXPECT_EQ(Grid().CellSelectedDateTime(), (CalendarDay{2025, 3, 3}));
    EXPECT_FALSE(Grid().IsDateNow());
    // The tap on the day after today must leave the selection on the 3rd chosen above.
    Tap(Day(15));  // locked
    Frames(2);
    EXPECT_EQ(Grid().CellSelectedDateTime(), (CalendarDay{2025, 3, 3}));
    EXPECT_FALSE(Active("calendar/month_nav/next_month")) << "no browsing past the current month";
    EXPECT_TRUE(Active("calendar/month_nav/prev_month"));
}

TEST_F(CalendarScreen, BrowsesBackToJanuaryOfTheEarliestYearAndNoFurther) {
    // From March 2025 to January 2024 takes 14 taps. The limit of 20 ends the loop even if the
    // button should stay visible, and the checks below then fail.
    for (int i = 0; i < 20 && Active("calendar/month_nav/prev_month"); ++i) {
        Tap("calendar/month_nav/prev_month");
        Frames(2);
    }
    EXPECT_EQ(Grid().CurrentDateTime().year, 2024);
    EXPECT_EQ(Grid().CurrentDateTime().month, 1);
    EXPECT_EQ(Grid().CellSelectedDateTime(), (CalendarDay{2024, 1, 31}))
        << "a past month opens on its last open day";
    EXPECT_TRUE(Active("calendar/month_nav/next_month"));
    // The button is hidden by now, so the grid is called directly to show that it keeps the bound
    // by itself.
    Grid().OnMonthTimeChanged(-1);
    EXPECT_EQ(Grid().CurrentDateTime().month, 1) << "not before the earliest year";
    // The way back is 14 taps again, with 30 as the limit.
    for (int i = 0; i < 30 && Active("calendar/month_nav/next_month"); ++i) {
        Tap("calendar/month_nav/next_month");
        Frames(2);
    }
    EXPECT_EQ(Grid().CurrentDateTime().year, 2025);
    EXPECT_EQ(Grid().CurrentDateTime().month, 3);
    // A jump of several months must not pass the current month either.
    Grid().OnMonthTimeChanged(5);
    EXPECT_EQ(Grid().CurrentDateTime().month, 3) << "never into the future";
}

TEST_F(CalendarScreen, ADayWonPlaysItsAnimationGiftAndTrophyOnce) {
    // Wins six days in the store, then refreshes the grid, so the bar starts one day short of the
    // first gift.
    WinDays(2025, 3, 1, 6);
    Grid().OnDateTimeNow();
    MonthProgressBar& bar = *made.screen->progressBarDaysCompleted;
    EXPECT_EQ(bar.Current(), 6);
    EXPECT_EQ(bar.GiftsShown(), 4);
    EXPECT_FALSE(bar.IsGiftReached(0));

    // The result tells whether the day was won just now. It is passed on to the animation, and for
    // the same day further down the repeated win must bring no second sound.
    const bool newlyWon = Months().MarkDayCompleted({2025, 3, 7});
    made.screen->OnPlayDayCompletedAnimation({2025, 3, 7}, newlyWon);
    EXPECT_TRUE(made.screen->IsDayAnimationPlaying());
    // Two seconds of game time are enough for the animation to finish, and the bar and the gift
    // are checked after that.
    Seconds(2.0f);
    EXPECT_FALSE(made.screen->IsDayAnimationPlaying());
    EXPECT_EQ(bar.Current(), 7) << "counted from the store";
    EXPECT_TRUE(bar.IsGiftReached(0));
    EXPECT_EQ(gifts, (std::vector<int>{0}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"star"}));
    EXPECT_TRUE(Grid().ItemOf({2025, 3, 7})->IsCompleted());

    // The same day again, and a reopened calendar: no sound, no second gift.
    made.screen->OnPlayDayCompletedAnimation({2025, 3, 7}, Months().MarkDayCompleted({2025, 3, 7}));
    Seconds(1.0f);
    Grid().OnDateTimeNow();
    EXPECT_EQ(bar.Current(), 7);
    // Neither the repeated day nor the refreshed calendar may add an entry, so both lists keep
    // their single one.
    EXPECT_EQ(gifts.size(), 1u);
    EXPECT_EQ(sounds.size(), 1u);
}

TEST_F(CalendarScreen, NoGiftThresholdsShowNoGiftsAndTheDayStillAnimates) {
    // The thresholds are emptied before the refresh, so the bar is set up again without gifts.
    made.screen->daysRequestClaimReward->intArray.clear();
    Grid().OnDateTimeNow();
    EXPECT_EQ(made.screen->progressBarDaysCompleted->GiftsShown(), 0);
    EXPECT_FALSE(Active("calendar/progress/bar/gift_0"));
    // The 14th is the only day won in this test, so the bar must end at 1.
    made.screen->OnPlayDayCompletedAnimation({2025, 3, 14}, Months().MarkDayCompleted({2025, 3, 14}));
    Seconds(2.0f);
    EXPECT_FALSE(made.screen->IsDayAnimationPlaying());
    EXPECT_EQ(made.screen->progressBarDaysCompleted->Current(), 1);
    EXPECT_TRUE(gifts.empty());
}

TEST_F(CalendarScreen, ACompleteMonthEarnsItsTrophyWithTheAnimationOnce) {
    // Moves today to the last day of February, so the 28th is open and winning it completes the
    // month.
    clock.Set(At(2025, 2, 28));
    WinDays(2025, 2, 1, 27);
    Grid().OnDateTimeNow();
    EXPECT_FALSE(made.trophy->IsEarnedShown());
    EXPECT_EQ(gifts, (std::vector<int>{0, 1, 2}))
        << "gifts reached while no animation ran are paid on opening";
    // The win is stored before the animation starts, because arguments are evaluated before the
    // call. The screen therefore already finds 28 days won.
    made.screen->OnPlayDayCompletedAnimation({2025, 2, 28}, Months().MarkDayCompleted({2025, 2, 28}));
    // Stops partway: after 1.2 seconds the trophy must be moving, and after 2 more it must be at
    // rest and shown as earned.
    Seconds(1.2f);
    EXPECT_TRUE(made.trophy->IsAnimationPlaying()) << "after the bar and the month's gift";
    Seconds(2.0f);
    EXPECT_TRUE(made.trophy->IsEarnedShown());
    EXPECT_EQ(gifts, (std::vector<int>{0, 1, 2, 3}));
    // The flag in the month's record marks the trophy as already presented. The lookup takes the
    // month first, then the year.
    EXPECT_TRUE(Months().SearchMonthData(2, 2025)->triggerNewTrophyGained);

    // Opening the month again and asking the trophy directly are two ways to start the animation;
    // with the flag set neither may do so.
    Grid().OnDateTimeNow();
    made.trophy->OnCheckMonthCompleted(nullptr);
    EXPECT_FALSE(made.trophy->IsAnimationPlaying()) << "shown once per month";
    EXPECT_TRUE(made.trophy->IsEarnedShown());
}

TEST_F(CalendarScreen, AMonthWonWholeWithoutItsAnimationPlaysItWhenShown) {
    // Fills the record without the day animation, so the month is complete while its trophy has
    // not been presented.
    WinDays(2025, 2, 1, 28);  // the game stopped before the calendar came up
    // Browsing to February is enough to start the trophy, with no day animation before it.
    Grid().OnMonthTimeChanged(-1);
    EXPECT_TRUE(made.trophy->IsAnimationPlaying());
    Seconds(1.5f);
    EXPECT_TRUE(made.trophy->IsEarnedShown());
    EXPECT_TRUE(Months().SearchMonthData(2, 2025)->triggerNewTrophyGained);
    // Leaving the month and coming back must not play it a second time, since the flag was set by
    // the first showing.
    Grid().OnMonthTimeChanged(1);
    Grid().OnMonthTimeChanged(-1);
    EXPECT_FALSE(made.trophy->IsAnimationPlaying());
}

TEST_F(CalendarScreen, TheTrophyRoomHasAPagePerYearAndOpensOnThisYear) {
    // February 2024 has 29 days in a leap year, so this wins the whole month and earns the one
    // trophy expected below.
    WinDays(2024, 2, 1, 29);
    Tap("calendar/trophy_room_button");
    // The pages are measured from the laid-out canvas, so plain frames would not do here.
    SecondsWithLayout(0.5f);
    CalendarTrophiesRoomPopup& room = *made.trophyRoom;
    ASSERT_TRUE(front->nav.popups->IsPopupOpen());
    EXPECT_EQ(room.PageCount(), 2) << "2024 and 2025";
    EXPECT_EQ(Label("popups/daily_trophies_room/card/year"), "2025");
    // The room opens on the last page, so there is a way back but none forward.
    EXPECT_TRUE(Active("popups/daily_trophies_room/card/prev_page"));
    EXPECT_FALSE(Active("popups/daily_trophies_room/card/next_page"));
    // ContentOf can return null for a page, as the end of this test shows, so it is asserted
    // before it is used.
    ASSERT_NE(room.ContentOf(1), nullptr);
    EXPECT_EQ(room.ContentOf(1)->EarnedCount(), 0);

    Tap("popups/daily_trophies_room/card/prev_page");
    // Gives the scroll to the other page a full second before the year and its content are read.
    SecondsWithLayout(1.0f);
    EXPECT_EQ(Label("popups/daily_trophies_room/card/year"), "2024");
    ASSERT_NE(room.ContentOf(0), nullptr);
    EXPECT_EQ(room.ContentOf(0)->EarnedCount(), 1);
    // Items count from 0, so February is item 1 and January item 0.
    EXPECT_TRUE(room.ContentOf(0)->trophyItems[1]->IsCompleted()) << "February 2024";
    EXPECT_EQ(room.ContentOf(0)->trophyItems[0]->ShortName(), "Jan");

    // Saving stores the choice and raising the channel announces it; the open room must then
    // change its month names without being reopened.
    Language().Save(6);
    LanguageChannel().Raise(6);
    Seconds(0.5f);
    EXPECT_EQ(room.ContentOf(0)->trophyItems[0]->ShortName(), "Янв");
    front->nav.popups->HideLastPopup();
    // The content is checked half a second after hiding, which leaves the popup time to close.
    Seconds(0.5f);
    EXPECT_EQ(room.ContentOf(0), nullptr) << "pages go back to the pool when the room closes";
}

}  // namespace
