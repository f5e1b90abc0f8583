#pragma once
// One benefit tier of the player level: levelMin <= level < levelMax. Its
// title and benefit descriptions are word-table keys; each benefit pushes its
// value into a shared float that another part of the game reads (the life
// refill adjustment, the experience rate); the resources are granted once for
// every level reached inside the tier.
#include <string>
#include <vector>

#include "progression/ResourceData.h"
#include "shared/IVariable.h"

struct Benefit {
    std::string description;  // word-table key
    float value = 0.0f;
    std::string valueOutsidePath;              // resource path of the shared float
    IVariable<float>* valueOutside = nullptr;  // null: the benefit is only shown
};

struct BenefitUserLevelUpData {
    int levelMin = 1;
    int levelMax = 5;
    std::string title;       // word-table key
    std::string mainMedal;   // sprite path
    std::string medalColor;  // "#RRGGBB": the medal's tint, one per tier
    int amountSubMedal = 0;  // 1-based index of the small mark to show, 0 for none
    std::vector<Benefit> benefits;
    std::vector<ResourceData> resourcesClaimLevelUp;

    bool Covers(int level) const { return levelMin <= level && level < levelMax; }
};
