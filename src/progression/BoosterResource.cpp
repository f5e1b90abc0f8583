#include "progression/BoosterResource.h"

bool BoosterResource::BoolValueCondtion() const {
    // Asking is a check that may tell the player "none left"; the amount is
    // never changed here.
    return const_cast<BoosterResource*>(this)->Purchased(BOOSTER_USED);
}

bool BoosterResource::UseBooster() {
    if (!BoolValueCondtion()) return false;
    UpdateResource(-BOOSTER_USED);
    return true;
}

void BoosterResource::UpdateResource(int amount) {
    Resource::UpdateResource(amount);
    // AmountText already shows "+" at zero; refreshing here keeps labels
    // added by a listener of the update right too.
    RefreshAmountTexts();
}

std::string BoosterResource::AmountText() const {
    return GetResourceValue() <= 0 ? std::string("+") : Resource::AmountText();
}
