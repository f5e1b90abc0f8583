#pragma once
// A scene hook without argument ("onLoadContentExtended", "onResetExtended"):
// the handlers are bound when the scene is put together; a hook with no
// handler does nothing.
#include <functional>
#include <utility>

#include "engine/core/SceneHook.h"

class SceneEventData {
public:
    void Bind(std::function<void()> handler) { hook.Bind(std::move(handler)); }
    void Invoke() const { hook.Invoke(); }
    void Clear() { hook.Clear(); }
    bool Empty() const { return hook.Empty(); }
    std::size_t Count() const { return hook.Count(); }

    engine::SceneHook<>& Hook() { return hook; }

private:
    engine::SceneHook<> hook;
};
