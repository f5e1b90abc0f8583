/*
 * Reads the benefit tiers from JSON and answers which one belongs to a level. Configure fills the
 * list; Search and Find walk it in order with the same fallback, but only Search writes the shared
 * floats. The tiers they return and the entries of GetItems are addresses inside container, so
 * they hold only until the next Configure.
 */
#include "progression/BenefitUserLevelUpDataContainerSO.h"

#include "engine/core/Logger.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "shared/SharedAssetConfig.h"

const BenefitUserLevelUpData* BenefitUserLevelUpDataContainerSO::Search(int level) {
    for (auto& tier : container) {
        // The upper bound is exclusive: with tiers 1 to 3 and 3 to 5, level 2 gets the first and
        // level 3 the second. Where tiers overlap, the earlier one in the list wins.
        if (!tier.Covers(level)) continue;
        for (Benefit& benefit : tier.benefits) {
            // Found on first use: the floats are other assets, made on demand.
            if (!benefit.valueOutside && !benefit.valueOutsidePath.empty())
                benefit.valueOutside =
                    SearchDataFromResourcesFolder::Get<IVariable<float>>(benefit.valueOutsidePath);
            // The value is set, not added, so searching the same level again changes nothing
            // further. A float that was not found is skipped and looked up again on the next
            // Search.
            if (benefit.valueOutside) benefit.valueOutside->SetValue(benefit.value);
        }
        return &tier;
    }
    return container.empty() ? nullptr : &container.front();
}

const BenefitUserLevelUpData* BenefitUserLevelUpDataContainerSO::Find(int level) const {
    for (const auto& tier : container)
        if (tier.Covers(level)) return &tier;
    return container.empty() ? nullptr : &container.front();
}

int BenefitUserLevelUpDataContainerSO::IndexOf(const BenefitUserLevelUpData* tier) const {
    // Compares addresses, not contents, so a copy of a tier gives -1.
    for (std::size_t i = 0; i < container.size(); ++i)
        if (&container[i] == tier) return static_cast<int>(i);
    return -1;
}

const std::vector<std::any>& BenefitUserLevelUpDataContainerSO::GetItems() {
    if (scrollItems.size() != container.size()) {
        scrollItems.clear();
        // Each entry holds a const BenefitUserLevelUpData*, and readers must cast to exactly that
        // type.
        for (const auto& tier : container) scrollItems.emplace_back(&tier);
    }
    return scrollItems;
}

std::vector<std::string> BenefitUserLevelUpDataContainerSO::BenefitKeys(const BenefitUserLevelUpData& tier) {
    if (tier.benefits.empty()) return {"benefit_none"};
    std::vector<std::string> keys;
    for (const auto& benefit : tier.benefits) keys.push_back(benefit.description);
    return keys;
}

void BenefitUserLevelUpDataContainerSO::Configure(const nlohmann::ordered_json& config) {
    SharedAssetConfig reader(*this, config);
    container.clear();
    // The cached entries point at the tiers just cleared. If they stayed, a reload with the same
    // number of tiers would pass the size check in GetItems and hand out dangling pointers.
    scrollItems.clear();
    const auto* list = reader.Array("container");
    if (!list) return;
    for (const auto& item : *list) {
        BenefitUserLevelUpData tier;
        SharedAssetConfig row(*this, item);
        row.Read("levelMin", tier.levelMin);
        row.Read("levelMax", tier.levelMax);
        row.Read("title", tier.title);
        row.Read("mainMedal", tier.mainMedal);
        row.Read("medalColor", tier.medalColor);
        row.Read("amountSubMedal", tier.amountSubMedal);
        if (const auto* benefits = row.Array("benefits")) {
            for (const auto& entry : *benefits) {
                Benefit benefit;
                SharedAssetConfig field(*this, entry);
                field.Read("description", benefit.description);
                field.Read("value", benefit.value);
                field.Read("valueOutside", benefit.valueOutsidePath);
                tier.benefits.push_back(std::move(benefit));
            }
        }
        row.Read("resourcesClaimLevelUp", tier.resourcesClaimLevelUp);
        // Checked after the whole row is read, so the log line can quote the title; a tier from 5
        // to 5 is dropped, one from 5 to 6 covers level 5.
        if (tier.levelMax <= tier.levelMin) {
            engine::Logger::Error("[Benefits] ", Name(), ": the tier \"", tier.title, "\" covers no level (",
                                  tier.levelMin, " to ", tier.levelMax, "); it is dropped.");
            continue;
        }
        container.push_back(std::move(tier));
    }
}
