#pragma once
// One month in the trophy room: the month's trophy picture, lit in the
// accent when that month was won whole, else grey under a lock, with the
// month's short name below.
#include <string>

#include "calendar/TrophyBadge.h"
#include "engine/core/Component.h"

class SearchStringSO;
namespace engine {
class Label;
}  // namespace engine

class TrophyItem : public engine::Component {
public:
    static constexpr int SHORT_NAME_CHARACTERS = 3;

    SearchStringSO* searchMonthName = nullptr;
    TrophyBadge trophy;  // the picture (trophyFinish) and the not-earned lock (trophyUnFinish)
    engine::Label* monthInfoText = nullptr;
    int month = 0;  // 0 = January

    void Setup(int index, bool completed);
    bool IsCompleted() const { return completed; }
    // The month's name cut to its first characters (characters, not bytes).
    std::string ShortName() const;

private:
    bool completed = false;
};
