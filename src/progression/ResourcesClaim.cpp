/*
 * Pays reward lines in two phases that walk the same list by index. GrantNow gives each amount to
 * its resource and says whether a flight will follow; FlyGranted plays those flights. Each phase
 * reads the list, the slots and the registry afresh, so these must not change in between, or the
 * flights will not match what was granted.
 */
#include "progression/ResourcesClaim.h"

#include <memory>

#include "engine/core/Logger.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UiRoot.h"
#include "progression/Resource.h"
#include "progression/ResourceFactory.h"
#include "progression/ResourceSplitAmountAnimation.h"
#include "util/StringUtility.h"

std::vector<ResourceData> ResourcesClaim::Lines() const {
    // A missing outside list counts as empty; it does not fall back to resourcesInside.
    if (usedResourcesOutside)
        return resourcesOutside ? resourcesOutside->GetValue() : std::vector<ResourceData>{};
    return resourcesInside;
}

void ResourcesClaim::OnClaimResources() {
    GrantNow();
    FlyGranted();
}

ResourceSplitAmountAnimation* ResourcesClaim::Slot(std::size_t line) const {
    return line < resourcesAnimation.size() ? resourcesAnimation[line] : nullptr;
}

void ResourcesClaim::GrantNow() {
    const std::vector<ResourceData> lines = Lines();
    if (displayLogger) engine::Logger::Info("_resourcesData Length  : ", lines.size());
    if (!resourceFactory) {
        engine::Logger::Error("[ResourcesClaim] ", Object().Name(),
                              " has no resource registry; nothing is paid.");
        return;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Resource* resource = resourceFactory->SearchResource(lines[i].resourceId);
        // An unknown identifier costs only its own line. The index still advances, so later lines
        // keep their slots.
        if (!resource) continue;
        const int amount = lines[i].amount;
        // This flag makes the resource hold back its displayed amount until pieces land, so it has
        // to rest on the same slot that FlyGranted will play.
        const bool animated = Slot(i) != nullptr;
        if (displayLogger)
            engine::Logger::Info(
                animated ? "Claim Resource Has Animtion : " : "Claim Resource Immediately  : ",
                Object().Name(), "__", amount);
        resource->ClaimAmount(amount, animated);
    }
}

void ResourcesClaim::FlyGranted() {
    FlyGranted(nullptr);
}

void ResourcesClaim::FlyGranted(std::function<void()> landed) {
    // One count for this loop itself, so a flight that ends at once cannot
    // report the whole claim landed before the next one has started.
    auto flying = std::make_shared<int>(1);
    // With two flights still in the air the count is 3; the closing call after the loop makes it
    // 2, and the second flight to finish brings it to 0 and calls landed. With no flights, the
    // closing call goes from 1 to 0 itself.
    auto oneLanded = [flying, landed] {
        if (--*flying == 0 && landed) landed();
    };
    const std::vector<ResourceData> lines = resourceFactory ? Lines() : std::vector<ResourceData>{};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ResourceSplitAmountAnimation* slot = Slot(i);
        // The silent lookup is enough here, as GrantNow has already logged a missing identifier.
        Resource* resource = slot ? resourceFactory->FindResource(lines[i].resourceId) : nullptr;
        if (!resource) continue;
        ++*flying;
        slot->Play(*resource, lines[i].amount, startPoint, oneLanded);
    }
    oneLanded();
}

void ResourcesClaim::FlyGrantedFrom(const engine::SceneObject* start, float delay) {
    // The start object is captured as a bare pointer and must still exist when the delay ends. If
    // it has no rectangle then, the previous startPoint is used.
    engine::Tweens::Delay(delay, &Object()).OnComplete([this, start] {
        engine::UiRoot* root = engine::UiRoot::Current();
        if (root && start) {
            root->UpdateLayout();
            if (auto rect = root->WorldRect(*start)) SetStartPoint(rect->Center());
        }
        FlyGranted();
    });
}

std::string ResourcesClaim::ResourceDisplay(ResourceId resourceId, int amount) {
    // Identifiers with an icon count from 1 and sprites from 0, so Hint (1) uses sprite 0 and
    // Exp_Gained (3) uses sprite 2.
    return StringUtility::CreateStringWithParams("<sprite index=", static_cast<int>(resourceId) - 1, "> +",
                                                 amount);
}

std::string ResourcesClaim::DisplayText(const std::vector<ResourceData>& list) {
    std::string text;
    for (const auto& line : list) {
        if (!text.empty()) text += "   ";
        text += ResourceDisplay(line.resourceId, line.amount);
    }
    return text;
}

void ResourcesClaim::OnDisplayResourcesInfo() {
    const std::string text = DisplayText(Lines());
    for (engine::Label* label : resourceDisplayTexts)
        if (label) label->SetText(text);
}
