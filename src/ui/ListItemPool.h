#pragma once
// The recycling list's own pool of rows. Free rows are inactive and wait
// under a "pool_container" child of the list's container.
#include <functional>
#include <vector>

#include "engine/core/SceneObject.h"

class ScrollObject;

class ListItemPool {
public:
    // Builds one row into an empty object and returns its row component.
    using ItemBuilder = std::function<ScrollObject&(engine::SceneObject&)>;

    ListItemPool(ItemBuilder builder, engine::SceneObject& listContainer);

    struct Taken {
        ScrollObject* item = nullptr;
        bool isNew = false;
    };
    Taken GetObject(engine::SceneObject& parent);
    void ReturnObjectToPool(ScrollObject& item);
    void ReturnAllObjectsToPool();

    std::size_t CreatedCount() const { return items.size(); }
    std::size_t InUseCount() const;

private:
    ItemBuilder builder;
    engine::SceneObject* poolContainer;
    std::vector<ScrollObject*> items;
};
