/*
 * Keeps the day's state in a few flags and derives the whole look from them in RefreshLook, so
 * each method that changes a flag calls it afterwards. The same cell serves different dates as
 * months change, and SetUp must run for each new date. Pieces that were not assigned are skipped.
 */
#include "calendar/CalendarItem.h"

#include <string>

#include "calendar/CalendarMonthLayout.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweens.h"
#include "ui/ThemeColors.h"
#include "ui/UiKit.h"

namespace {

constexpr float POP_SECONDS = 0.3f;
// Days still ahead read as unavailable but stay legible.
constexpr float LOCKED_ALPHA = 0.35f;

}  // namespace

void CalendarItem::SetUp(bool isCompleted, const CalendarDay& day, const CalendarDay& todayDate) {
    date = day;
    completed = isCompleted;
    today = day == todayDate;
    isLocked = CalendarMonthLayout::IsLocked(day, todayDate);
    selected = false;
    // Without this, a cell set up several times would report one tap once per earlier
    // subscription.
    onPointerDownClicked.Clear();
    if (dayText) dayText->text = std::to_string(day.day);
    if (button) button->interactable = !isLocked;
    RefreshLook();
}

void CalendarItem::VisibleCurrent(bool on) {
    selected = on;
    RefreshLook();
    if (on && currentObj) {
        // Ends a pop still running, so that two tweens do not drive the same scale when the day is
        // selected again quickly.
        selectTween.Kill();
        currentObj->Layout().scale = {0.8f, 0.8f};
        selectTween = engine::Tweens::Scale(*currentObj, 1.0f, 0.2f).SetEase(engine::Ease::OutBack);
    }
}

void CalendarItem::AnimationComplete() {
    completed = true;
    // Switches the mark on before its pop starts from a small scale.
    RefreshLook();
    if (!completeObj) return;
    wonTween.Kill();
    completeObj->Layout().scale = {0.3f, 0.3f};
    wonTween = engine::Tweens::Scale(*completeObj, 1.0f, POP_SECONDS).SetEase(engine::Ease::OutBack);
}

void CalendarItem::OnClicked() {
    // Guards direct calls too, which do not pass through the button's interactable flag.
    if (isLocked) return;
    onPointerDownClicked.Raise(this);
}

void CalendarItem::RefreshLook() {
    if (currentObj) currentObj->SetActive(selected);
    // The ring gives way to the selection disc when today is selected.
    if (todayObj) todayObj->SetActive(today && !selected);
    if (completeObj) completeObj->SetActive(completed);
    if (completeDisc) completeDisc->SetActive(!selected);
    if (completeIcon)
        UiKit::SetRole(completeIcon->Object(), selected ? ThemeColors::ON_ACCENT : ThemeColors::ACCENT);
    if (dayText) {
        dayText->Object().SetActive(!completed);
        // Selection wins over today, and today over the plain text colour.
        const char* role =
            selected ? ThemeColors::ON_ACCENT : (today ? ThemeColors::ACCENT : ThemeColors::TEXT);
        dayText->color.a = isLocked ? LOCKED_ALPHA : 1.0f;
        UiKit::SetRole(dayText->Object(), role, true);
        dayText->bold = selected || today;
    }
}
