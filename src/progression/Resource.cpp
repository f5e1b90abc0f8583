/*
 * Holds one stored amount and keeps labels, hooks and the factory's registry in step with it.
 * UpdateResource saves first and then tells everyone, so whoever is told can read the new amount.
 * A claim with flying pieces is stored in full at once; only the labels lag behind, by
 * heldForFlight, until ClaimPieceLanded releases it.
 */
#include "progression/Resource.h"

#include <algorithm>

#include "engine/core/Logger.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "progression/ResourceFactory.h"
#include "shared/LogColors.h"
#include "shared/SharedAssetLibrary.h"
#include "shared/StoredValueRange.h"
#include "util/StringUtility.h"

int Resource::GetResourceValue() const {
    return resourceValue ? resourceValue->GetValue() : 0;
}

// The first frame: whoever made the resource has handed in its labels by now.
void Resource::Start() {
    // Does nothing when the creator has already called it; the labels are filled either way.
    Initialise();
    FirstDisplay();
}

void Resource::FirstDisplay() {
    RefreshAmountTexts();
}

void Resource::Initialise() {
    if (initialised) return;
    initialised = true;
    if (!resourceValue)
        engine::Logger::Error("[Resource] ", Object().Name(), " (", ResourceIdName(resourceId),
                              ") has no stored amount; it counts 0 and saves nothing.");
    RepairStoredAmount();
    // Remembered for OnDestroy, which compares it before touching the factory.
    assetGeneration = SharedAssetLibrary::Instance().Generation();
    if (resourceFactory) resourceFactory->RegisterResource(resourceId, this);
}

void Resource::RepairStoredAmount() {
    if (!resourceValue || resourceValue->GetValue() >= 0) return;
    engine::Logger::Warning(StringUtility::ColorText(
        StringUtility::CreateStringWithParams("[Resource] The stored amount of ", ResourceIdName(resourceId),
                                              " under \"", resourceValue->GetKeyPrefix(), "\" is ",
                                              resourceValue->GetValue(),
                                              ", which play cannot give; it is reset to 0."),
        LogColors::ORANGE));
    resourceValue->Save(0);
}

// Only checks, and takes nothing off: the caller still has to pay through UpdateResource. An
// amount equal to the request is enough; 2 against a request of 3 invokes onPurchaseFailed.
bool Resource::Purchased(int requestValue) {
    if (GetResourceValue() >= requestValue) return true;
    onPurchaseFailed.Invoke();
    return false;
}

void Resource::UpdateResource(int amount) {
    SaveAmount(StoredValueRange::AddSaturating(GetResourceValue(), amount));
    // A change of 0 counts as a decrease here.
    if (amount > 0)
        onResourceIncreased.Invoke(amount);
    else
        onResourceDecreased.Invoke(amount);
    RefreshAmountTexts();
    onUpdateResourceExtened.Invoke(amount);
    updateResourceAction.Raise(amount);
    if (displayLogger)
        engine::Logger::Info("[Resource] ", ResourceIdName(resourceId), " ", amount > 0 ? "+" : "", amount,
                             " -> ", GetResourceValue());
}

void Resource::SaveAmount(int amount) {
    if (resourceValue) resourceValue->Save(amount);
}

void Resource::AddResourceTextElement(engine::Label* label) {
    // A label is entered once. The list does not own it, so it has to be removed before it is
    // destroyed.
    if (!label || std::find(resourceTextElements.begin(), resourceTextElements.end(), label) !=
                      resourceTextElements.end())
        return;
    resourceTextElements.push_back(label);
    label->SetText(AmountText());
}

void Resource::RemoveResourceTextElement(engine::Label* label) {
    std::erase(resourceTextElements, label);
}

void Resource::UpdateUITextElements(const std::vector<engine::Label*>& labels, const std::string& text) {
    for (engine::Label* label : labels)
        if (label) label->SetText(text);
}

std::string Resource::AmountText() const {
    return StringUtility::CreateString(DisplayedValue());
}

// With 3 stored, an animated claim of 2 stores 5 and holds 2, so the labels stay at 3 and show 4
// once a piece of 1 lands. The floor of 0 covers spending while pieces are still in flight.
int Resource::DisplayedValue() const {
    return std::max(0, GetResourceValue() - heldForFlight);
}

void Resource::ClaimAmount(int amount, bool animated) {
    const int before = GetResourceValue();
    UpdateResource(amount);
    // Only what really arrived waits for the pieces: lives at their cap
    // take no more, and their counter must not dip meanwhile.
    if (!animated) return;
    heldForFlight += std::max(0, GetResourceValue() - before);
    // UpdateResource has just shown the full amount; this takes the held part off again within the
    // same call.
    RefreshAmountTexts();
}

void Resource::ClaimPieceLanded(int piece) {
    // Pieces can add up to more than was held, for instance when a cap cut the gain, so the count
    // stops at 0. A negative piece releases nothing.
    heldForFlight = std::max(0, heldForFlight - std::max(0, piece));
    RefreshAmountTexts();
}

// AmountText is virtual, so the player level shows "Lv." and its number through this same path.
void Resource::RefreshAmountTexts() {
    UpdateUITextElements(resourceTextElements, AmountText());
}

// Leaves the registry only if Initialise entered it. A changed generation means the asset library
// has moved on since then and the factory pointer may no longer be valid, so it is not used.
void Resource::OnDestroy() {
    if (resourceFactory && initialised && assetGeneration == SharedAssetLibrary::Instance().Generation())
        resourceFactory->UnregisterResource(resourceId, this);
}
