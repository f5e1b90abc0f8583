/*
 * Shows the selected month's trophy in one of three states read from its record: incomplete,
 * complete and already presented, or newly complete. OnShowTrophyImage selects the month and draws
 * it; OnCheckMonthCompleted works on that selection and animates a newly complete one. The
 * record's triggerNewTrophyGained flag separates the last two states.
 */
#include "calendar/CalendarTrophy.h"

#include "calendar/MonthDataContainerSO.h"
#include "engine/core/Logger.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tweens.h"

void CalendarTrophy::OnShowTrophyImage(const CalendarDay& date) {
    dtSelected = date;
    newTrophyTween.Kill();
    if (newTrophyText) newTrophyText->SetActive(false);
    const MonthData* record = monthsData ? monthsData->FindMonthData(date.month, date.year) : nullptr;
    const bool earned = record && record->IsMonthComplete();
    // A newly complete month is drawn as not earned at first; OnCheckMonthCompleted lights it when
    // its animation starts.
    ShowEarned(earned && record->triggerNewTrophyGained);
    // A month won whole whose animation never played (the game stopped
    // first, or the day's animation is still on its way) gets it now.
    if (earned && !record->triggerNewTrophyGained) {
        // While held, neither event is raised here; that is left to the later
        // OnCheckMonthCompleted call.
        if (!holdNewTrophy) OnCheckMonthCompleted(nullptr);
        return;
    }
    if (earned)
        onMonthCompleted.Raise();
    else
        onMonthUnCompleted.Raise();
}

// `done` is called at once when there is nothing new to present, and otherwise when the animation
// completes. The calendar screen waits for it to end its day animation.
void CalendarTrophy::OnCheckMonthCompleted(std::function<void()> done) {
    const MonthData* record =
        monthsData ? monthsData->FindMonthData(dtSelected.month, dtSelected.year) : nullptr;
    if (!record || !record->IsMonthComplete()) {
        ShowEarned(false);
        onMonthUnCompleted.Raise();
        if (done) done();
        return;
    }
    if (record->triggerNewTrophyGained) {
        if (done) done();
        return;
    }
    engine::Logger::Info("[Calendar] New trophy of ", dtSelected.month, "/", dtSelected.year);
    ShowEarned(true);
    if (newTrophyText) newTrophyText->SetActive(true);
    // Marked before the animation ends: a game stopped halfway never plays it twice.
    monthsData->MarkTrophyShown(dtSelected.month, dtSelected.year);
    engine::SceneObject& object = trophyImage.picture ? trophyImage.picture->Object() : Object();
    // The picture starts at a fifth of its size, turned by -30. Both tweens last 0.8 seconds, so
    // the completion of the scale tween alone marks the end of both.
    object.Layout().scale = {0.2f, 0.2f};
    object.Layout().rotation = -30.0f;
    engine::Tweens::Rotate(object, 0.0f, NEW_TROPHY_SECONDS).SetEase(engine::Ease::OutBack);
    newTrophyTween = engine::Tweens::Scale(object, 1.0f, NEW_TROPHY_SECONDS)
                         .SetEase(engine::Ease::OutBack)
                         .OnComplete([this, done = std::move(done)] {
                             onMonthCompleted.Raise();
                             if (done) done();
                         });
}

// Reads dtSelected, which must be set beforehand. Pictures count from 0, so March, month 3, uses
// index 2.
void CalendarTrophy::ShowEarned(bool earned) {
    earnedShown = earned;
    trophyImage.Show(dtSelected.month - 1, earned);
    if (earnedText) earnedText->SetActive(earned);
    if (waitingText) waitingText->SetActive(!earned);
}
