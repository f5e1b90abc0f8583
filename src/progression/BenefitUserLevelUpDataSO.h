#pragma once
// The player's current benefit tier, shared so that the level-up and rank-up
// popups and the medal views read the same one. Asset file:
// {"type": "BenefitUserLevelUpDataSO"}
#include "progression/BenefitUserLevelUpData.h"
#include "shared/ExtendedSharedAsset.h"
#include "shared/IVariable.h"

class BenefitUserLevelUpDataSO : public ExtendedSharedAsset, public IVariable<const BenefitUserLevelUpData*> {
public:
    static constexpr const char* TYPE_NAME = "BenefitUserLevelUpDataSO";

    const BenefitUserLevelUpData* GetValue() const override { return value; }
    void SetValue(const BenefitUserLevelUpData* tier) override { value = tier; }

private:
    const BenefitUserLevelUpData* value = nullptr;
};
