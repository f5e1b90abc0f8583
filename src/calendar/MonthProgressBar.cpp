/*
 * Draws the month's won days as a filled bar with a count and gift boxes along it. SetProgress
 * stores the numbers and places everything at once; AnimateTo and PlayGiftAnimation then move on
 * from that state, each with its own tween, so the fill and a gift's bounce can run side by side.
 * ShowCount and ShowGift do the drawing for both ways.
 */
#include "calendar/MonthProgressBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calendar/MonthProgress.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweens.h"
#include "ui/ThemeColors.h"
#include "ui/UiKit.h"

void MonthProgressBar::SetProgress(int currentDays, int totalDays, const std::vector<int>& giftThresholds) {
    // Running tweens are ended first, or their next step would draw old values over the new ones.
    fillTween.Kill();
    giftTween.Kill();
    current = currentDays;
    total = totalDays;
    thresholds = giftThresholds;
    ShowCount(static_cast<float>(current));
    // There may be more gift objects than thresholds; the spare ones are hidden. With 3 thresholds
    // and 5 objects, objects 3 and 4 go dark.
    for (int i = 0; i < static_cast<int>(gifts.size()); ++i) {
        Gift& gift = gifts[static_cast<std::size_t>(i)];
        const bool shown = i < static_cast<int>(thresholds.size());
        if (gift.object) gift.object->SetActive(shown);
        if (!shown || !gift.object) continue;
        const int threshold = thresholds[static_cast<std::size_t>(i)];
        gift.object->Layout().anchoredPosition.x = barWidth * MonthProgress::BarPosition(threshold, total);
        // A bounce that was cut short above may have left the gift enlarged.
        gift.object->Layout().scale = {1.0f, 1.0f};
        if (gift.thresholdText) gift.thresholdText->text = std::to_string(threshold);
        ShowGift(i, MonthProgress::IsGiftReached(threshold, current));
    }
}

void MonthProgressBar::AnimateTo(int to, std::function<void()> done) {
    fillTween.Kill();
    const float from = static_cast<float>(current);
    // The new count holds from here on, before the bar has caught up, so Current and IsGiftReached
    // already answer for it. Another call starts from this number, not from the fill drawn at that
    // moment.
    current = to;
    fillTween = engine::Tweens::Value(
                    from, static_cast<float>(to), ANIMATION_SECONDS,
                    [this](float value) { ShowCount(value); }, &Object())
                    .SetEase(engine::Ease::OutCubic)
                    .OnComplete([done = std::move(done)] {
                        if (done) done();
                    });
}

void MonthProgressBar::PlayGiftAnimation(int index, std::function<void()> done) {
    if (index < 0 || index >= static_cast<int>(gifts.size()) ||
        !gifts[static_cast<std::size_t>(index)].object) {
        // Without a gift to show, done still runs at once, so whatever the caller chained to it
        // goes on.
        if (done) done();
        return;
    }
    ShowGift(index, true);
    engine::SceneObject& object = *gifts[static_cast<std::size_t>(index)].object;
    giftTween.Kill();
    object.Layout().scale = {1.5f, 1.5f};
    giftTween = engine::Tweens::Scale(object, 1.0f, ANIMATION_SECONDS)
                    .SetEase(engine::Ease::OutBack)
                    .OnComplete([done = std::move(done)] {
                        if (done) done();
                    });
}

bool MonthProgressBar::IsGiftReached(int index) const {
    return index >= 0 && index < static_cast<int>(thresholds.size()) &&
           MonthProgress::IsGiftReached(thresholds[static_cast<std::size_t>(index)], current);
}

void MonthProgressBar::ShowCount(float value) {
    // A total of 0 gives an empty bar instead of a division by zero. The text rounds while the bar
    // moves smoothly: at 9.6 of 30 the fill is 0.32 and the count reads 10/30.
    if (fill) fill->fillAmount = total > 0 ? std::clamp(value / static_cast<float>(total), 0.0f, 1.0f) : 0.0f;
    if (countText)
        countText->text = std::to_string(static_cast<int>(std::lround(value))) + "/" + std::to_string(total);
}

void MonthProgressBar::ShowGift(int index, bool reached) {
    Gift& gift = gifts[static_cast<std::size_t>(index)];
    if (gift.disc) UiKit::SetRole(*gift.disc, reached ? ThemeColors::ACCENT : ThemeColors::SURFACE);
    if (gift.icon) UiKit::SetRole(*gift.icon, reached ? ThemeColors::ON_ACCENT : ThemeColors::TEXT_SECONDARY);
    if (gift.check) gift.check->SetActive(reached);
}
