#pragma once
// The emotion catalogue: every configured emotion, by kind. The stickers are
// ours: "Emotions/<kind>_<frame>.svg", four frames each.
#include <map>
#include <vector>

#include "duel/EmotionData.h"
#include "util/ISearch.h"

class EmotionFactory : public ISearch<EmotionType, std::vector<EmotionData>> {
public:
    static constexpr int FRAMES_PER_STICKER = 4;

    std::vector<EmotionData> emotionDatas;

    // Files every configured emotion under its kind; an emotion already in
    // its kind's list is not added twice.
    void RegisterEmotions();
    // All configured emotions, in order.
    const std::vector<EmotionData>& GetItems() const { return emotionDatas; }
    // The emotions of a kind, or an empty list.
    std::vector<EmotionData> Search(EmotionType type) override;

    // The game's own catalogue: one emotion of each kind.
    static std::vector<EmotionData> DefaultCatalogue();

private:
    std::map<EmotionType, std::vector<EmotionData>> emotions;
};
