/*
 * Maps each identifier to a resource it does not own, where the first registration wins and a
 * later one is refused. Both lookups use the same search and differ only in whether a miss is
 * logged.
 */
#include "progression/ResourceFactory.h"

#include "engine/core/Logger.h"

bool ResourceFactory::RegisterResource(ResourceId resourceId, Resource* resource) {
    if (!resource) return false;
    if (resources.count(resourceId) > 0) {
        engine::Logger::Error("Resource Id Exits ", ResourceIdName(resourceId));
        return false;
    }
    resources.emplace(resourceId, resource);
    return true;
}

void ResourceFactory::UnregisterResource(ResourceId resourceId, const Resource* resource) {
    auto found = resources.find(resourceId);
    // The pointer is compared too, so a duplicate refused at registration cannot remove the entry
    // of the resource that holds the identifier.
    if (found != resources.end() && found->second == resource) resources.erase(found);
}

Resource* ResourceFactory::SearchResource(ResourceId resourceId) const {
    Resource* resource = FindResource(resourceId);
    if (!resource) engine::Logger::Error("Resource Id Not Found ", ResourceIdName(resourceId));
    return resource;
}

Resource* ResourceFactory::FindResource(ResourceId resourceId) const {
    auto found = resources.find(resourceId);
    return found == resources.end() ? nullptr : found->second;
}
