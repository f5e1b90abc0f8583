#pragma once
// One countable resource of the player (hint boosters, lives, experience).
// The amount lives in a persisted int; labels show it; every change raises
// the notifications and the code-side callback list. Registers itself in the
// registry by its identifier so rewards and buttons can find it.
//
// Configure the fields, then call Initialise() (or let the first frame do
// it): registration needs the identifier and the registry.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneHook.h"
#include "progression/ResourceId.h"
#include "shared/ISaveAndLoadData.h"

namespace engine {
class Label;
}
class ResourceFactory;

class Resource : public engine::Component {
public:
    bool displayLogger = false;
    std::string resourceIconWhite;
    std::string resourceIconColor;
    ResourceId resourceId = ResourceId::None;
    ISaveAndLoadData<int>* resourceValue = nullptr;
    std::vector<engine::Label*> resourceTextElements;
    ResourceFactory* resourceFactory = nullptr;
    engine::SceneHook<int> onUpdateResourceExtened;
    engine::SceneHook<int> onResourceIncreased;
    engine::SceneHook<int> onResourceDecreased;
    engine::SceneHook<> onPurchaseFailed;
    int totalResourceAmountGained = 0;
    // Code that follows the amount subscribes here; called after every update
    // with the signed change.
    engine::Event<int> updateResourceAction;

    int GetResourceValue() const;
    const std::string& GetResourceIconWhite() const { return resourceIconWhite; }
    const std::string& GetResourceIconColor() const { return resourceIconColor; }
    ResourceId GetResourceGroupId() const { return resourceId; }
    bool IsInitialised() const { return initialised; }

    // Registers the resource. Runs once; the first display follows at the first frame.
    virtual void Initialise();
    // Whether the amount covers the request; raises onPurchaseFailed when it
    // does not. Only checks, never subtracts.
    virtual bool Purchased(int requestValue);
    virtual void SetTotalResourceAmountGained(int amount) { totalResourceAmountGained = amount; }
    // Adds a signed amount (spending is negative).
    virtual void UpdateResource(int amount);

    // The claim step (ResourcesClaim). A line is granted whole and stored at
    // once, so quitting while its pieces fly loses nothing; with `animated`
    // the amount labels keep showing the old amount and each landing piece
    // moves them on by its share.
    virtual void ClaimAmount(int amount, bool animated);
    virtual void ClaimPieceLanded(int piece);
    // What the labels show: the stored amount less the pieces still in flight.
    int DisplayedValue() const;

    // A label that joins later (a button made after the resource) is filled at once.
    void AddResourceTextElement(engine::Label* label);
    void RemoveResourceTextElement(engine::Label* label);
    static void UpdateUITextElements(const std::vector<engine::Label*>& labels, const std::string& text);

    void Start() override;
    void OnDestroy() override;

protected:
    // Fills the labels handed in since the resource was made.
    virtual void FirstDisplay();
    // The text the amount labels show.
    virtual std::string AmountText() const;
    void RefreshAmountTexts();
    void SaveAmount(int amount);

private:
    // A stored amount below zero cannot come from play; it is replaced by 0.
    void RepairStoredAmount();
    bool initialised = false;
    int heldForFlight = 0;
    // The registry belongs to the asset library; once the library has been
    // released the pointer is stale and must not be touched.
    std::uint64_t assetGeneration = 0;
};
