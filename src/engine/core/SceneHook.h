#pragma once
// Scene hooks: handlers bound when the scene is put together, invoked by a
// component at fixed points. Unlike events they are never unsubscribed one by
// one, so plain std::function is enough.
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class SceneHook {
public:
    void Bind(std::function<void(Args...)> handler) { handlers.push_back(std::move(handler)); }
    void Invoke(Args... args) const {
        auto snapshot = handlers;
        for (const auto& handler : snapshot)
            if (handler) handler(args...);
    }
    void Clear() { handlers.clear(); }
    bool Empty() const { return handlers.empty(); }
    std::size_t Count() const { return handlers.size(); }

private:
    std::vector<std::function<void(Args...)>> handlers;
};

}  // namespace engine
