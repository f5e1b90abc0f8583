#pragma once
// One year of the trophy room: twelve trophies, January first, in a grid of
// places. Items are made once from the template and reused.
#include <array>
#include <functional>

#include "engine/core/Component.h"

class MonthDataContainerSO;
class TrophyItem;
namespace engine {
class SceneObject;
}

class TrophiesPage : public engine::Component {
public:
    static constexpr int MONTHS = 12;
    using ItemTemplate = std::function<TrophyItem&(engine::SceneObject& place, int index)>;

    ItemTemplate itemTemplate;
    int currentYear = 0;
    MonthDataContainerSO* monthsData = nullptr;
    std::array<engine::SceneObject*, MONTHS> containers{};
    std::array<TrophyItem*, MONTHS> trophyItems{};

    void Setup(int year);
    int EarnedCount() const;
};
