/*
 * Keeps rows for reuse, with a row's own active flag as the only record of whether it is taken.
 * GetObject hands out a free row or builds one, and returning a row switches it off and moves it
 * under the pool container. Code that deactivates a taken row itself therefore makes it free
 * again.
 */
#include "ui/ListItemPool.h"

#include <algorithm>

#include "ui/ScrollObject.h"

ListItemPool::ListItemPool(ItemBuilder itemBuilder, engine::SceneObject& listContainer)
    : builder(std::move(itemBuilder)), poolContainer(&listContainer.AddChild("pool_container")) {
    // Off so that the list's own layout never gives it room; its rows are
    // inactive anyway.
    poolContainer->SetActive(false);
}

ListItemPool::Taken ListItemPool::GetObject(engine::SceneObject& parent) {
    // ActiveSelf reads the row's own flag, so the inactive container does not affect the search.
    auto found = std::find_if(items.begin(), items.end(),
                              [](const ScrollObject* item) { return !item->Object().ActiveSelf(); });
    Taken taken;
    if (found != items.end()) {
        taken.item = *found;
    } else {
        engine::SceneObject& object = poolContainer->AddChild("list_item_view");
        object.SetActive(false);
        // The builder must return a component of this very object, since the pool later reaches
        // the row through the component's Object().
        taken.item = &builder(object);
        taken.isNew = true;
        items.push_back(taken.item);
    }
    engine::SceneObject& object = taken.item->Object();
    if (object.Parent() != &parent) object.SetParent(parent);
    object.SetActive(true);
    return taken;
}

// Returning a row that is already free changes nothing.
void ListItemPool::ReturnObjectToPool(ScrollObject& item) {
    engine::SceneObject& object = item.Object();
    object.SetActive(false);
    if (object.Parent() != poolContainer) object.SetParent(*poolContainer);
}

void ListItemPool::ReturnAllObjectsToPool() {
    for (ScrollObject* item : items) ReturnObjectToPool(*item);
}

std::size_t ListItemPool::InUseCount() const {
    return static_cast<std::size_t>(std::count_if(
        items.begin(), items.end(), [](const ScrollObject* i) { return i->Object().ActiveSelf(); }));
}
