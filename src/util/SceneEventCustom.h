#pragma once
// A scene hook with one typed argument, e.g. SceneEventCustom<int> for the
// note notifications that carry the digit.
#include <functional>
#include <utility>

#include "engine/core/SceneHook.h"
#include "util/InParam.h"

template <class T>
class SceneEventCustom {
public:
    using Handler = std::function<void(InParam<T>)>;

    void Bind(Handler handler) { hook.Bind(std::move(handler)); }
    void Invoke(InParam<T> value) const { hook.Invoke(value); }
    void Clear() { hook.Clear(); }
    bool Empty() const { return hook.Empty(); }
    std::size_t Count() const { return hook.Count(); }

    engine::SceneHook<InParam<T>>& Hook() { return hook; }

private:
    engine::SceneHook<InParam<T>> hook;
};
