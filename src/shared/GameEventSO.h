#pragma once
// The shared part of the asset channels: an ordered multicast list on
// engine::Event (the same listener twice runs twice, unsubscribing removes its
// last occurrence, a change during a raise counts from the next raise), plus
// the asset's description and logger flag. The destroy hook drops every
// listener.
//
// Asset file: {"type": "GameEventIntDataTypeSO", "description": "...", "displayLogger": false}
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Logger.h"
#include "shared/ExtendedSharedAsset.h"
#include "shared/IGameEvent.h"
#include "shared/SharedAssetConfig.h"

template <class T>
class GameEventSO : public ExtendedSharedAsset, public IGameEvent<T> {
public:
    using Listener = typename IGameEvent<T>::Listener;

    std::string description;
    bool displayLogger = false;

    void Subscribe(const Listener& listener) override { listeners.Subscribe(listener); }
    void Unsubscribe(const Listener& listener) override {
        if (!listeners.Empty()) listeners.Unsubscribe(listener);
    }
    void Raise(InParam<T> value) override {
        if (ListenerCount() == 0) return;
        if (displayLogger)
            engine::Logger::Info("[Event] ", Name(), " raised for ", ListenerCount(), " listeners");
        listeners.Raise(value);
        afterRaise.Raise(value);
    }
    void SubscribeAfterRaise(const Listener& listener) override { afterRaise.Subscribe(listener); }
    void UnsubscribeAfterRaise(const Listener& listener) override {
        if (!afterRaise.Empty()) afterRaise.Unsubscribe(listener);
    }
    void Disable() override {
        listeners.Clear();
        afterRaise.Clear();
    }
    void OnDestroy() override { Disable(); }

    std::size_t ListenerCount() const { return listeners.Count() + afterRaise.Count(); }

    void Configure(const nlohmann::ordered_json& config) override {
        SharedAssetConfig reader(*this, config);
        reader.Read("description", description);
        reader.Read("displayLogger", displayLogger);
    }

private:
    engine::Event<InParam<T>> listeners;
    engine::Event<InParam<T>> afterRaise;
};
