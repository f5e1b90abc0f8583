#pragma once
// A channel of any object owned by a component (not a shared asset). Same
// list rules as the asset channels; Disable drops every listener.
#include <any>

#include "engine/core/Event.h"
#include "shared/IGameEvent.h"

class GameEventObjectDataType : public IGameEvent<std::any> {
public:
    void Subscribe(const Listener& listener) override { listeners.Subscribe(listener); }
    void Unsubscribe(const Listener& listener) override {
        if (!listeners.Empty()) listeners.Unsubscribe(listener);
    }
    void Raise(const std::any& value) override {
        if (!listeners.Empty()) listeners.Raise(value);
        if (!afterRaise.Empty()) afterRaise.Raise(value);
    }
    void Disable() override {
        listeners.Clear();
        afterRaise.Clear();
    }
    void SubscribeAfterRaise(const Listener& listener) override { afterRaise.Subscribe(listener); }
    void UnsubscribeAfterRaise(const Listener& listener) override {
        if (!afterRaise.Empty()) afterRaise.Unsubscribe(listener);
    }

    std::size_t ListenerCount() const { return listeners.Count() + afterRaise.Count(); }

private:
    engine::Event<const std::any&> listeners;
    engine::Event<const std::any&> afterRaise;
};
