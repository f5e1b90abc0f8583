#pragma once
// A comparable callable: listener lists need identity (remove the last
// occurrence of "this" listener), which bare lambdas cannot give.
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>

namespace engine {

// A token gives a free function or lambda an identity of its own.
using ListenerToken = std::uint64_t;
ListenerToken NewListenerToken();

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    // Bind an object and one of its member functions; two delegates made from
    // the same object and member compare equal.
    template <class T>
    Delegate(T* object, R (T::*method)(Args...)) : target(object), call([object, method](Args... args) {
                                                        return (object->*method)(std::forward<Args>(args)...);
                                                    }) {
        static_assert(sizeof(method) <= sizeof(methodBytes));
        std::memcpy(methodBytes, &method, sizeof(method));
    }

    // The same for a const member function.
    template <class T>
    Delegate(const T* object, R (T::*method)(Args...) const)
        : target(object), call([object, method](Args... args) { return (object->*method)(std::forward<Args>(args)...); }) {
        static_assert(sizeof(method) <= sizeof(methodBytes));
        std::memcpy(methodBytes, &method, sizeof(method));
    }

    // Bind any callable under a token; equal tokens compare equal.
    template <class F>
    Delegate(ListenerToken token, F&& function) : tokenId(token), call(std::forward<F>(function)) {}

    R operator()(Args... args) const { return call(std::forward<Args>(args)...); }
    explicit operator bool() const { return static_cast<bool>(call); }

    bool operator==(const Delegate& other) const {
        return target == other.target && tokenId == other.tokenId &&
               std::memcmp(methodBytes, other.methodBytes, sizeof(methodBytes)) == 0;
    }

    const void* Target() const { return target; }

private:
    const void* target = nullptr;
    ListenerToken tokenId = 0;
    unsigned char methodBytes[2 * sizeof(void*)] = {};
    std::function<R(Args...)> call;
};

}  // namespace engine
