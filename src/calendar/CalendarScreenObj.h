#pragma once
// The calendar screen: the month grid, the shown month's name and year, its
// progress bar with the gift milestones, its trophy and the play button for
// the chosen day. After a daily win it plays the day's animation: the won
// mark, the "star" sound, the bar growing by one and, when that reaches a
// milestone, the gift; then the new trophy when the month is complete.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calendar/CalendarDay.h"
#include "engine/core/Event.h"
#include "ui/UIScreen.h"

class CalendarGame;
class CalendarTrophy;
class DailyChallengeSO;
class IntArraySO;
class MonthDataContainerSO;
class MonthProgressBar;
class SearchStringSO;
namespace engine {
class Label;
}

class CalendarScreenObj : public UIScreen {
public:
    CalendarGame* calendar = nullptr;
    MonthProgressBar* progressBarDaysCompleted = nullptr;
    CalendarTrophy* trophy = nullptr;
    MonthDataContainerSO* monthsData = nullptr;
    SearchStringSO* searchMonthName = nullptr;
    engine::Label* dateDisplayText = nullptr;
    engine::Label* selectedDateText = nullptr;  // the chosen day under the play button
    engine::Label* playButtonText = nullptr;
    std::function<std::string(const CalendarDay&)> formatDate;
    IntArraySO* daysRequestClaimReward = nullptr;
    DailyChallengeSO* dailyChallenge = nullptr;  // the chosen date goes there; a daily win comes back
    // Plays a named sound; when not set, the engine's audio, which the game
    // routes through its sound player (muted by the sound setting).
    std::function<void(const std::string&)> playSound;
    // A gift of the month was reached: its index and threshold. The reward
    // is paid here (once per gift and month, the store remembers).
    std::function<void(int giftIndex, int threshold)> onGiftReached;

    engine::Event<> onDayAnimationCompleted;

    int currentDaysCompleted = 0;
    int daysInMonth = 0;
    CalendarDay dateSelected;

    void OnDateSelected(CalendarDay date);
    // The screen comes up: today's month, or the day a daily game just won
    // with its animation.
    void OnShown();
    // The day animation for a day that was just won. A day that was won
    // before plays nothing (and pays nothing).
    void OnPlayDayCompletedAnimation(const CalendarDay& wonDay, bool newlyWon);
    bool IsDayAnimationPlaying() const { return dayAnimationPlaying; }

    // The play button's caption for a date: "Play", "Continue" for a game
    // that waits, "Play again" for a day already won.
    std::string PlayTextKey(const CalendarDay& date) const;
    std::string PlayText() const;
    // "March 2025" in the current language.
    std::string MonthTitle() const;
    const std::vector<int>& GiftThresholds() const { return thresholds; }

private:
    void AfterBarFilled(const CalendarDay& wonDay);
    void PayGift(int index);
    void FinishDayAnimation();
    std::vector<int> thresholds;
    bool dayAnimationPlaying = false;
};
