/*
 * Turns a score and a target into a fraction from 0 to 1 and puts it on the fill image, at once or
 * by a tween; the number changes at once either way.
 */
#include "duel/DuelScoreBar.h"

#include <algorithm>
#include <string>

#include "engine/ui/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweens.h"

float DuelScoreBar::FractionOf(int total, int current) {
    // 300 points of 1200 give 0.25; a score past the target stays at 1.
    if (total <= 0) return 0.0f;
    return std::clamp(static_cast<float>(current) / static_cast<float>(total), 0.0f, 1.0f);
}

void DuelScoreBar::ShowNumber(int current) {
    if (progressInfo) progressInfo->SetText(std::to_string(current));
}

void DuelScoreBar::SetProgressImmediate(int total, int current) {
    // A fill tween still running would overwrite the amount set below.
    fill.Kill();
    fraction = FractionOf(total, current);
    if (progressImage) progressImage->fillAmount = fraction;
    ShowNumber(current);
}

void DuelScoreBar::SetProgressAnimation(int total, int current) {
    fraction = FractionOf(total, current);
    ShowNumber(current);
    if (!progressImage) return;
    fill.Kill();
    fill = engine::Tweens::Fill(*progressImage, fraction, FILL_SECONDS).SetEase(engine::Ease::OutQuad);
}
