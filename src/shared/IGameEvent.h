#pragma once
// An event channel. Listeners are comparable delegates (object + member
// function, or a token), so the same listener can be removed again:
//
//   evt->Unsubscribe({this, &ThemeLabel::OnThemeChanged});
//   evt->Subscribe({this, &ThemeLabel::OnThemeChanged});
//
// Scalars are passed by value, anything else by const reference (InParam).
#include "engine/core/Delegate.h"
#include "util/InParam.h"

template <class T>
class IGameEvent {
public:
    using Listener = engine::Delegate<void(InParam<T>)>;

    virtual ~IGameEvent() = default;
    virtual void Subscribe(const Listener& listener) = 0;
    virtual void Unsubscribe(const Listener& listener) = 0;
    virtual void Raise(InParam<T> value) = 0;
    virtual void Disable() = 0;
    // Listeners that run after every ordinary listener of a raise. A view that
    // reads holders switched on the same channel (themed colours, localized
    // words) listens here, so the holders are ready whatever the order in
    // which everybody subscribed.
    virtual void SubscribeAfterRaise(const Listener& listener) = 0;
    virtual void UnsubscribeAfterRaise(const Listener& listener) = 0;
};
