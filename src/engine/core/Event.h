#pragma once
// Ordered multicast list. The list is replaced as a whole on every change, so
// a raise walks the snapshot it started with: a listener added or removed
// during a raise counts from the next raise.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = Delegate<void(Args...)>;

    // The same listener twice runs twice.
    void Subscribe(const Listener& listener) {
        auto next = std::make_shared<std::vector<Listener>>(*listeners);
        next->push_back(listener);
        listeners = std::move(next);
    }

    // Removes the last occurrence only.
    void Unsubscribe(const Listener& listener) {
        if (listeners->empty()) return;
        auto next = std::make_shared<std::vector<Listener>>(*listeners);
        auto found = std::find(next->rbegin(), next->rend(), listener);
        if (found == next->rend()) return;
        next->erase(std::next(found).base());
        listeners = std::move(next);
    }

    void Raise(Args... args) const {
        auto snapshot = listeners;
        for (const auto& listener : *snapshot) listener(args...);
    }

    void Clear() { listeners = std::make_shared<std::vector<Listener>>(); }
    std::size_t Count() const { return listeners->size(); }
    bool Empty() const { return listeners->empty(); }

private:
    std::shared_ptr<const std::vector<Listener>> listeners = std::make_shared<std::vector<Listener>>();
};

}  // namespace engine
