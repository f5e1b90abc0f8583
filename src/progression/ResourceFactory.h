#pragma once
// The registry of the scene's resources by identifier: reward code and the
// tool buttons find the hint boosters or the lives here without holding the
// objects themselves. A shared asset, so any component can look it up:
//   auto* factory = SearchDataFromResourcesFolder::Get<ResourceFactory>(
//       ResourcesPathProgression::RESOURCE_FACTORY);
//   if (auto* hints = factory->SearchResource(ResourceId::Hint)) ...
// Asset file: {"type": "ResourceFactory"}
#include <map>

#include "progression/ResourceId.h"
#include "shared/ExtendedSharedAsset.h"

class Resource;

class ResourceFactory : public ExtendedSharedAsset {
public:
    static constexpr const char* TYPE_NAME = "ResourceFactory";

    // False, with the error "Resource Id Exits <id>", when the identifier is
    // taken: the first registration stays.
    bool RegisterResource(ResourceId resourceId, Resource* resource);
    // A resource going away takes its entry with it; an entry of another
    // resource under the same identifier stays.
    void UnregisterResource(ResourceId resourceId, const Resource* resource);
    // The resource, or nullptr with the error "Resource Id Not Found <id>".
    Resource* SearchResource(ResourceId resourceId) const;
    // Without the error line, for code that may run before the scene is built.
    Resource* FindResource(ResourceId resourceId) const;

    std::size_t Count() const { return resources.size(); }
    void OnDestroy() override { resources.clear(); }

private:
    std::map<ResourceId, Resource*> resources;
};
