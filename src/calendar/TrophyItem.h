#pragma once
// One month in the trophy room: the month's trophy picture, lit in the
// accent when that month was won whole, else grey under a lock, with the
// month's short name below.
#include "engine/core/Component.h"

class SearchStringSO;
namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

class TrophyItem : public engine::Component {
public:
    static constexpr int SHORT_NAME_CHARACTERS = 3;

    SearchStringSO* searchMonthName = nullptr;
    engine::Image* trophyFinish = nullptr;
    engine::SceneObject* trophyUnFinish = nullptr;  // the not-earned lock
    engine::SceneObject* disc = nullptr;
    engine::Label* monthInfoText = nullptr;
    int month = 0;  // 0 = January

    void Setup(int index, bool completed);
    bool IsCompleted() const { return completed; }
    // The month's name cut to its first characters (characters, not bytes).
    std::string ShortName() const;

private:
    bool completed = false;
};
