/*
 * Keeps the row of heart objects in step with a mistake count. LoadContent starts a duel by
 * clearing the count and showing one heart per allowed mistake; WrongNumber then breaks them from
 * left to right, updates the level record if there is one and raises the hooks.
 */
#include "duel/CountMistakesBattleDuelMode.h"

#include <string>

#include "duel/HeartMistakeItem.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "ui/UiKit.h"

// Fills the pool up to the index asked for, so later duels get the same objects back. The position
// comes from the pool size: the third heart stands at 2 * (44 + 12) = 112. The container must be
// set, which LoadContent checks first.
HeartMistakeItem& CountMistakesBattleDuelMode::HeartAt(int index) {
    while (static_cast<int>(madeItems.size()) <= index) {
        const float x = static_cast<float>(madeItems.size()) * (HEART_SIZE + HEART_GAP);
        std::string name = "heart_";
        name += std::to_string(madeItems.size());
        engine::SceneObject& object = UiKit::Child(*container, name, x, 0.0f, HEART_SIZE, HEART_SIZE);
        auto& image = object.AddComponent<engine::Image>();
        image.sprite = "Duel/heart_full.svg";
        image.raycastTarget = false;
        // The theme sets the colour; the break keeps its own fade.
        UiKit::Theme(object, HEART_ROLE, true);
        auto& heart = object.AddComponent<HeartMistakeItem>();
        heart.heartImage = &image;
        madeItems.push_back(&heart);
    }
    return *madeItems[static_cast<std::size_t>(index)];
}

void CountMistakesBattleDuelMode::LoadContent() {
    Reset();
    if (!container) return;
    for (int i = 0; i < totalMistakes; ++i) {
        HeartMistakeItem& heart = HeartAt(i);
        heart.Object().SetActive(true);
        heart.ShowWhole();
        mistakeItems.push_back(&heart);
    }
}

void CountMistakesBattleDuelMode::CountInRecord() {
    if (!currentLevelData || !currentLevelData->GetValue()) return;
    SudokuLevelData& record = currentLevelData->Current();
    record.currentMistakes += 1;
    record.MarkChanged();
}

void CountMistakesBattleDuelMode::WrongNumber() {
    if (isOutRange) return;
    if (mistake_ < static_cast<int>(mistakeItems.size())) mistakeItems[static_cast<std::size_t>(mistake_)]->PlayBreak();
    ++mistake_;
    CountInRecord();
    // The flag is set before either hook runs, so a listener of onMistake already sees whether
    // this was the last heart. With three hearts the third call sets it.
    if (mistake_ >= totalMistakes) isOutRange = true;
    onMistake.Invoke();
    if (isOutRange) onOutRangeMistakes.Invoke();
}

void CountMistakesBattleDuelMode::Reset() {
    isOutRange = false;
    mistake_ = 0;
    // Hearts are only hidden here; madeItems still holds them for HeartAt.
    for (HeartMistakeItem* heart : mistakeItems) heart->Object().SetActive(false);
    mistakeItems.clear();
}
