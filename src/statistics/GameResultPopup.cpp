/*
 * Fills the end-of-game popup from the passed result and the bound data, then hands over to
 * UIPopup to show it. A label or source that is not bound is skipped or replaced by a default.
 */
#include "statistics/GameResultPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "statistics/StatisticsText.h"

void GameResultPopup::ShowExtended(const std::any& param) {
    // The pointer form of any_cast gives null instead of throwing when param is empty or holds
    // another type.
    const auto* result = std::any_cast<bool>(&param);
    won = result ? *result : true;
    if (wonTitle) wonTitle->SetActive(won);
    if (lostTitle) lostTitle->SetActive(!won);
    if (modeText) modeText->SetText(gameModeInfo ? gameModeInfo->GetValue() : std::string());
    if (timeText)
        timeText->SetText(
            StatisticsText::Time(currentLevelData ? currentLevelData->Current().playedTime : 0.0f));
    if (bestTimeText) {
        const float best =
            currentStatisticsData ? currentStatisticsData->GetValue().bestTime : StatisticsData::NO_BEST_TIME;
        bestTimeText->SetText(StatisticsText::BestTime(best));
    }
    UIPopup::ShowExtended(param);
}
