/*
 * Builds a bar out of a track and a horizontally filled image, and keeps amounts, ratio and label
 * in step. Both setters kill the running fill tween, store the new amounts and refresh the label.
 * They differ in the image: one writes its fill at once, the other tweens towards it, so there the
 * label is ahead of the fill.
 */
#include "ui/UIProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweens.h"
#include "ui/UiKit.h"
#include "util/StringUtility.h"

UIProgressBar& UIProgressBar::Build(engine::SceneObject& parent, std::string name, float x, float y,
                                    float width, float height, std::string_view trackRole,
                                    std::string_view fillRole) {
    engine::SceneObject& track = UiKit::Child(parent, std::move(name), x, y, width, height);
    UiKit::Panel(track, trackRole, height * 0.5f).raycastTarget = false;
    engine::SceneObject& fillObject = UiKit::Child(track, "fill", 0.0f, 0.0f, width, height);
    auto& fillImage = UiKit::Panel(fillObject, fillRole, height * 0.5f);
    fillImage.raycastTarget = false;
    // The child keeps its full width; progress shows through fillAmount alone.
    fillImage.type = engine::ImageType::Filled;
    fillImage.fillMethod = engine::FillMethod::Horizontal;
    auto& bar = track.AddComponent<UIProgressBar>();
    bar.progressImage = &fillImage;
    return bar;
}

float UIProgressBar::Ratio(float total, float current) {
    // A total of zero or less counts as an empty bar, which also avoids the division by zero.
    if (total <= 0.0f) return 0.0f;
    // 150 of 100 fills to 1 and -5 of 100 to 0, while the label still prints the raw amounts.
    return std::clamp(current / total, 0.0f, 1.0f);
}

void UIProgressBar::SetProgressImmediate(float total, float current) {
    // A tween left running would go on writing its own fill over the value set here.
    fill.Kill();
    totalAmount = total;
    currentAmount = current;
    perCent = Ratio(total, current);
    currentFillAmount = perCent;
    if (progressImage) progressImage->fillAmount = perCent;
    ShowInfo();
}

void UIProgressBar::SetProgressAnimation(float total, float current, std::function<void(float)> callback) {
    fill.Kill();
    totalAmount = total;
    currentAmount = current;
    perCent = Ratio(total, current);
    ShowInfo();
    // On this path the callback runs before the call returns, so callers can't count on a delay.
    if (!progressImage || !fillAmountAnimation) {
        currentFillAmount = perCent;
        if (progressImage) progressImage->fillAmount = perCent;
        if (callback) callback(current);
        return;
    }
    // Holds the target from the start of the tween: going from 0.25 to 0.75 it reads 0.75 while
    // the image is still moving.
    currentFillAmount = perCent;
    fill = engine::Tweens::Fill(*progressImage, perCent, FILL_SECONDS)
               .SetEase(engine::Ease::OutQuad)
               .OnComplete([callback = std::move(callback), current] {
                   if (callback) callback(current);
               });
}

std::string UIProgressBar::InfoText() const {
    // Whole numbers are rounded down, so 2.9 of 3 reads "2/3" and not "3/3".
    auto number = [this](float value) {
        return convertProgressInfoToInt ? StringUtility::CreateString(static_cast<int>(std::floor(value)))
                                        : StringUtility::CreateString(value);
    };
    if (showOnlyCurrentProgress) return number(currentAmount);
    return number(currentAmount) + "/" + number(totalAmount);
}

void UIProgressBar::ShowInfo() {
    if (progressInfo) progressInfo->SetText(InfoText());
}
