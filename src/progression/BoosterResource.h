#pragma once
// The hint boosters. The hint button asks BoolValueCondtion (which tells the
// player through onPurchaseFailed when none is left) and then spends one;
// UseBooster does both. With none left the labels show "+", an invitation to
// get more.
#include "progression/Resource.h"
#include "shared/IBoolCondition.h"

class BoosterResource : public Resource, public IBoolCondition {
public:
    static constexpr int BOOSTER_USED = 1;

    bool BoolValueCondtion() const override;
    // Spends one hint when there is one; false (and onPurchaseFailed) when not.
    bool UseBooster();
    void UpdateResource(int amount) override;

protected:
    std::string AmountText() const override;
};
