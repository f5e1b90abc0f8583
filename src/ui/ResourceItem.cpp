/*
 * Shows an icon and a prefixed amount, either tied to a resource or as fixed values. Both Setup
 * calls first drop the old subscription, and so does OnDestroy, so an item follows at most one
 * resource at a time. A resource it listens to must stay alive until then.
 */
#include "ui/ResourceItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "progression/Resource.h"
#include "util/StringUtility.h"

void ResourceItem::Setup(Resource& shown, bool listen) {
    // Must come before the pointer changes: StopListening unsubscribes from the resource still
    // stored.
    StopListening();
    resource = &shown;
    if (resourceImage) resourceImage->sprite = shown.GetResourceIconColor();
    if (resourceAmountDisplay)
        resourceAmountDisplay->SetText(beforeresourceAmount +
                                       StringUtility::CreateString(shown.DisplayedValue()));
    if (!listen) return;
    shown.updateResourceAction.Subscribe({this, &ResourceItem::OnResourceUpdated});
    listening = true;
}

void ResourceItem::Setup(const std::string& icon, int amount) {
    StopListening();
    if (resourceImage) resourceImage->sprite = icon;
    if (resourceAmountDisplay)
        resourceAmountDisplay->SetText(beforeresourceAmount + StringUtility::CreateString(amount));
}

// The passed amount is ignored; the text is read from DisplayedValue, as in Setup.
void ResourceItem::OnResourceUpdated(int /*amount*/) {
    if (resourceAmountDisplay && resource)
        resourceAmountDisplay->SetText(beforeresourceAmount +
                                       StringUtility::CreateString(resource->DisplayedValue()));
}

void ResourceItem::StopListening() {
    if (listening && resource)
        resource->updateResourceAction.Unsubscribe({this, &ResourceItem::OnResourceUpdated});
    listening = false;
}

engine::Rect ResourceItem::GetResourceImagePoint() const {
    engine::UiRoot* root = engine::UiRoot::Current();
    if (root && resourceImage)
        if (auto rect = root->WorldRect(resourceImage->Object())) return *rect;
    // An empty Rect stands for no root, no image or no known place.
    return {};
}

void ResourceItem::OnDestroy() {
    StopListening();
}
