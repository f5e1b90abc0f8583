#pragma once
// The benefit tiers in order, read from their data file. Search(level) finds
// the tier of a level and writes its benefits into their shared floats; a
// level outside every tier gets the first tier and writes nothing.
//
// Asset file: {"type": "BenefitUserLevelUpDataContainerSO", "container": [
//   {"levelMin": 1, "levelMax": 3, "title": "rank_novice", "mainMedal": "Icons/medal.svg",
//    "medalColor": "#C07A45", "amountSubMedal": 1,
//    "benefits": [{"description": "benefit_refill_2", "value": -120,
//                  "valueOutside": "SharedAsset/variables/resources/var_float_cooldown_restore_life_time"}],
//    "resourcesClaimLevelUp": [{"resourceName": "hint", "resourceId": 1, "amount": 1}]}, ...]}
// A tier with levelMax <= levelMin can never match; it is dropped with a log line.
#include <any>
#include <string>
#include <vector>

#include "progression/BenefitUserLevelUpData.h"
#include "shared/ExtendedSharedAsset.h"
#include "util/ISearch.h"

class BenefitUserLevelUpDataContainerSO : public ExtendedSharedAsset,
                                          public ISearch<int, const BenefitUserLevelUpData*> {
public:
    static constexpr const char* TYPE_NAME = "BenefitUserLevelUpDataContainerSO";

    std::vector<BenefitUserLevelUpData> container;

    // The tier of the level (its benefits written out); the first tier when no
    // tier covers it (nothing written); null for an empty list.
    const BenefitUserLevelUpData* Search(int level) override;
    // Without writing the benefits: for views that only show a tier.
    const BenefitUserLevelUpData* Find(int level) const;
    // Index of the tier in the list, -1 when it is not one of ours.
    int IndexOf(const BenefitUserLevelUpData* tier) const;
    // The tiers for the benefits list, built once.
    const std::vector<std::any>& GetItems();

    // "None" (its word-table key "benefit_none" translated by the caller) when
    // the tier has no benefits, else the descriptions joined by "\n".
    static std::vector<std::string> BenefitKeys(const BenefitUserLevelUpData& tier);

    void Configure(const nlohmann::ordered_json& config) override;

private:
    std::vector<std::any> scrollItems;
};
