/*
 * Drives the calendar screen from two entry points, being shown and having a date selected.
 * Selecting a date recomputes the counts and gift thresholds from the month store, then refreshes
 * the labels, bar and trophy. A new win runs as a chain of callbacks: bar growth, then a gift if
 * one is reached, then the trophy check, then the finish. dayAnimationPlaying is set for the
 * length of that chain; meanwhile OnShown does nothing and OnDateSelected pays no gifts.
 */
#include "calendar/CalendarScreenObj.h"

#include "calendar/CalendarGame.h"
#include "calendar/CalendarItem.h"
#include "calendar/CalendarTrophy.h"
#include "calendar/DailyChallengeKeys.h"
#include "calendar/DailyChallengeSO.h"
#include "calendar/MonthDataContainerSO.h"
#include "calendar/MonthProgress.h"
#include "calendar/MonthProgressBar.h"
#include "calendar/SearchStringSO.h"
#include "engine/core/Logger.h"
#include "engine/platform/AudioService.h"
#include "engine/ui/Label.h"
#include "shared/IntArraySO.h"
#include "ui/LocalizedStrings.h"
#include "util/StringUtility.h"

namespace {

constexpr const char* STAR_SOUND = "star";

}  // namespace

void CalendarScreenObj::OnShown() {
    // This return must come before TakePendingWin, which clears what it returns: a win recorded
    // while an animation runs stays pending for a later showing.
    if (dayAnimationPlaying || !calendar) return;
    const auto win = dailyChallenge ? dailyChallenge->TakePendingWin() : std::nullopt;
    if (!win) {
        calendar->OnDateTimeNow();
        return;
    }
    calendar->ShowDay(win->day);
    OnPlayDayCompletedAnimation(win->day, win->newlyWon);
}

// The thresholds are computed before the bar is set because the bar draws them, and PayGift later
// indexes the same list. The closing loop visits paid gifts again on every selection and relies on
// MarkGiftClaimed returning false for them.
void CalendarScreenObj::OnDateSelected(CalendarDay date) {
    dateSelected = date;
    if (dailyChallenge) dailyChallenge->SelectDate(date);
    daysInMonth = date.DaysInMonth();
    currentDaysCompleted = monthsData ? monthsData->DaysCompleted(date.month, date.year) : 0;
    thresholds = MonthProgress::GiftThresholds(
        daysRequestClaimReward ? daysRequestClaimReward->intArray : std::vector<int>(), daysInMonth);
    if (dateDisplayText) dateDisplayText->text = MonthTitle();
    if (selectedDateText && formatDate) selectedDateText->text = formatDate(date);
    if (playButtonText) playButtonText->text = PlayText();
    if (progressBarDaysCompleted)
        progressBarDaysCompleted->SetProgress(currentDaysCompleted, daysInMonth, thresholds);
    if (trophy) trophy->OnShowTrophyImage(date);
    // A gift reached while the game was stopped before its animation is paid now.
    if (!dayAnimationPlaying)
        for (std::size_t i = 0; i < thresholds.size(); ++i)
            if (MonthProgress::IsGiftReached(thresholds[i], currentDaysCompleted))
                PayGift(static_cast<int>(i));
}

// A waiting game is tested first, so a day that was won and then started again reads
// "daily_continue", not "daily_replay".
std::string CalendarScreenObj::PlayTextKey(const CalendarDay& date) const {
    if (DailyChallengeKeys::HasResumableGame(date)) return "daily_continue";
    if (monthsData) {
        const MonthData* record = monthsData->FindMonthData(date.month, date.year);
        // Days count from 1 but the record counts from 0: the 7th is looked up as index 6.
        if (record && record->GetDayComplete(date.day - 1)) return "daily_replay";
    }
    return "daily_play";
}

std::string CalendarScreenObj::PlayText() const {
    return LocalizedStrings::Text(PlayTextKey(dateSelected));
}

std::string CalendarScreenObj::MonthTitle() const {
    const std::string name =
        searchMonthName ? searchMonthName->Search(dateSelected.month - 1) : std::string();
    return StringUtility::CreateStringWithParams(name, " ", dateSelected.year);
}

// A day won before still raises the completion event, at once, so listeners hear an end in both
// cases.
void CalendarScreenObj::OnPlayDayCompletedAnimation(const CalendarDay& wonDay, bool newlyWon) {
    if (!newlyWon) {
        onDayAnimationCompleted.Raise();
        return;
    }
    dayAnimationPlaying = true;
    // Set before ShowDay: while it is true, a trophy told to show a newly completed month does not
    // start its own animation. AfterBarFilled starts it instead.
    if (trophy) trophy->holdNewTrophy = true;
    if (calendar) calendar->ShowDay(wonDay);
    // The bar counts from the store: the day is already in it, so the bar
    // shows one less and grows to the stored count.
    const int stored = monthsData ? monthsData->DaysCompleted(wonDay.month, wonDay.year) : 0;
    // With 10 days stored the bar is set to 9 and AnimateTo later brings it to 10. The floor of 0
    // covers a missing store, where the count is 0.
    if (progressBarDaysCompleted)
        progressBarDaysCompleted->SetProgress(std::max(0, stored - 1), daysInMonth, thresholds);
    if (CalendarItem* cell = calendar ? calendar->ItemOf(wonDay) : nullptr) cell->AnimationComplete();
    if (playSound)
        playSound(STAR_SOUND);
    else
        engine::AudioService::Get().PlayClip(STAR_SOUND);
    // Without a bar no callback would come, so the next step is called directly; otherwise
    // dayAnimationPlaying would stay set and OnShown would keep returning early.
    if (!progressBarDaysCompleted) {
        AfterBarFilled(wonDay);
        return;
    }
    // wonDay is captured by value because the caller's date may be gone when the bar finishes.
    progressBarDaysCompleted->AnimateTo(stored, [this, wonDay] { AfterBarFilled(wonDay); });
}

void CalendarScreenObj::AfterBarFilled(const CalendarDay& wonDay) {
    currentDaysCompleted =
        monthsData ? monthsData->DaysCompleted(wonDay.month, wonDay.year) : currentDaysCompleted;
    const std::optional<int> gift = MonthProgress::GiftReachedAt(thresholds, currentDaysCompleted);
    // Shared last step, run at once without a gift or after the gift's animation. Both branches
    // have to lead to FinishDayAnimation, the one place that clears dayAnimationPlaying.
    auto checkTrophy = [this] {
        if (trophy) {
            trophy->holdNewTrophy = false;
            trophy->OnCheckMonthCompleted([this] { FinishDayAnimation(); });
        } else {
            FinishDayAnimation();
        }
    };
    if (!gift || !progressBarDaysCompleted) {
        checkTrophy();
        return;
    }
    progressBarDaysCompleted->PlayGiftAnimation(*gift, [this, index = *gift, checkTrophy] {
        PayGift(index);
        checkTrophy();
    });
}

void CalendarScreenObj::PayGift(int index) {
    if (index < 0 || index >= static_cast<int>(thresholds.size()) || !monthsData) return;
    const int threshold = thresholds[static_cast<std::size_t>(index)];
    // The claim is recorded before the reward callback runs, and a false result ends here, so
    // onGiftReached is not called for that gift again.
    if (!monthsData->MarkGiftClaimed(dateSelected.month, dateSelected.year, threshold)) return;
    engine::Logger::Info("[Calendar] Gift ", index, " of ", dateSelected.month, "/", dateSelected.year,
                         " reached at ", threshold, " days");
    if (onGiftReached) onGiftReached(index, threshold);
}

// The flag is cleared before the event is raised, so a listener that shows the screen again is not
// turned away by OnShown.
void CalendarScreenObj::FinishDayAnimation() {
    dayAnimationPlaying = false;
    if (trophy) trophy->holdNewTrophy = false;
    onDayAnimationCompleted.Raise();
}
