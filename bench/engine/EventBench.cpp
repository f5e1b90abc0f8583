// Event raises and listener-list changes. Figures only; nothing asserts on time.
#include <benchmark/benchmark.h>

#include "engine/core/Event.h"

namespace {

struct Listener {
    int total = 0;
    void OnValue(int value) { total += value; }
};

void BM_EventRaise(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // Sized once and not grown afterwards, because the subscriptions hold the addresses of its
    // elements.
    std::vector<Listener> listeners(static_cast<std::size_t>(count));
    engine::Event<int> event;
    for (auto& listener : listeners) event.Subscribe({&listener, &Listener::OnValue});
    for (auto _ : state) {
        event.Raise(1);
        // Makes the compiler treat the totals as written to memory on each pass, so the raises
        // cannot be folded together.
        benchmark::ClobberMemory();
    }
    // An item is one listener call, so a raise with 100 listeners counts as 100 items.
    state.SetItemsProcessed(state.iterations() * count);
    benchmark::DoNotOptimize(listeners.front().total);
}
BENCHMARK(BM_EventRaise)->Arg(1)->Arg(10)->Arg(100);

// The unsubscribe-then-subscribe idiom every component uses when it loads.
void BM_EventResubscribe(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<Listener> listeners(static_cast<std::size_t>(count));
    engine::Event<int> event;
    for (auto& listener : listeners) event.Subscribe({&listener, &Listener::OnValue});
    Listener& last = listeners.back();
    for (auto _ : state) {
        // Removes and re-adds the same object and method, so the list keeps the length given by
        // Arg from pass to pass.
        event.Unsubscribe({&last, &Listener::OnValue});
        event.Subscribe({&last, &Listener::OnValue});
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_EventResubscribe)->Arg(1)->Arg(10)->Arg(100);

void BM_EventSubscribeUnsubscribeToken(benchmark::State& state) {
    engine::Event<> event;
    const auto token = engine::NewListenerToken();
    int calls = 0;
    for (auto _ : state) {
        event.Subscribe({token, [&calls] { ++calls; }});
        // This lambda differs from the subscribed one, so the removal relies on the token to find
        // its entry.
        event.Unsubscribe({token, [] {}});
    }
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_EventSubscribeUnsubscribeToken);

}  // namespace

// main() comes from PreferenceBench.cpp (one per folder executable).
