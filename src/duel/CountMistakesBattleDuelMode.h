#pragma once
// A duel side's row of hearts: one heart breaks per mistake, and when the
// last one breaks the side is out. The player's row also counts each lost
// heart as a mistake of the level record, so a duel won with hearts lost is
// never a win without mistakes. A mistake after the last heart is ignored.
#include <vector>

#include "engine/core/SceneHook.h"
#include "play/CountMistake.h"

namespace engine {
class SceneObject;
}
class HeartMistakeItem;
class SudokuLevelDataSO;

class CountMistakesBattleDuelMode : public CountMistake {
public:
    static constexpr float HEART_SIZE = 44.0f;
    static constexpr float HEART_GAP = 12.0f;
    static constexpr const char* HEART_ROLE = "digit_wrong";

    engine::SceneObject* container = nullptr;  // where the hearts stand, left to right
    int totalMistakes = 3;
    // Null for the bot's row: its mistakes exist only in the duel.
    SudokuLevelDataSO* currentLevelData = nullptr;
    engine::SceneHook<> onOutRangeMistakes;
    engine::SceneHook<> onMistake;

    int Mistakes() const { return mistake_; }
    int HeartsLeft() const { return totalMistakes - mistake_; }
    const std::vector<HeartMistakeItem*>& Hearts() const { return mistakeItems; }

    void LoadContent() override;
    void WrongNumber() override;
    void Reset();

private:
    HeartMistakeItem& HeartAt(int index);
    void CountInRecord();
    int mistake_ = 0;
    std::vector<HeartMistakeItem*> mistakeItems;
    // Hearts made once and kept for the next duel, like a pool.
    std::vector<HeartMistakeItem*> madeItems;
};
