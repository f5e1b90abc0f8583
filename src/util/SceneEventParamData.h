#pragma once
// A scene hook with one object of any type (often an array of boxed values,
// see BoxedValues): handlers take the std::any and read what they expect.
#include <any>
#include <functional>
#include <utility>

#include "engine/core/SceneHook.h"

class SceneEventParamData {
public:
    void Bind(std::function<void(const std::any&)> handler) { hook.Bind(std::move(handler)); }
    void Invoke(const std::any& value) const { hook.Invoke(value); }
    void Clear() { hook.Clear(); }
    bool Empty() const { return hook.Empty(); }
    std::size_t Count() const { return hook.Count(); }

    engine::SceneHook<const std::any&>& Hook() { return hook; }

private:
    engine::SceneHook<const std::any&> hook;
};
