#include "app/ScriptMonkey.h"

#include <fmt/format.h>

#include "app/ScriptHost.h"

namespace app {

namespace {

// Out of a hundred actions: taps are most of play; the back key, the
// background and idle frames sprinkle the races between them.
constexpr int TAP_SHARE = 78;
constexpr int BACK_SHARE = 10;
constexpr int PAUSE_SHARE = 4;
// A finger rests between a frame and half a second between taps.
constexpr int MAX_IDLE_FRAMES = 30;
// A pocket of up to five minutes: a life refills, timers run on meanwhile.
constexpr int MAX_BACKGROUND_FRAMES = 5 * 60 * 60;

}  // namespace

std::string ScriptMonkey::Figures::Summary() const {
    return fmt::format("monkey: {} steps ({} taps, {} backs, {} pauses, {} waits)", steps, taps, backs, pauses,
                       waits);
}

ScriptMonkey::Figures ScriptMonkey::Run(int steps, ScriptHost& host) {
    Figures figures;
    for (; figures.steps < steps && !host.QuitRequested(); ++figures.steps) {
        const int roll = Between(0, 99);
        if (roll < TAP_SHARE) {
            TapSomething(host, figures);
        } else if (roll < TAP_SHARE + BACK_SHARE) {
            host.BackKey();
            RunFrames(1, host);
            ++figures.backs;
        } else if (roll < TAP_SHARE + BACK_SHARE + PAUSE_SHARE) {
            StayInTheBackground(host);
            ++figures.pauses;
        } else {
            RunFrames(Between(1, MAX_IDLE_FRAMES), host);
            ++figures.waits;
        }
    }
    return figures;
}

void ScriptMonkey::TapSomething(ScriptHost& host, Figures& figures) {
    const auto tappable = host.TappableObjects();
    if (tappable.empty()) {
        RunFrames(1, host);
        return;
    }
    const auto& target = tappable[static_cast<std::size_t>(Between(0, static_cast<int>(tappable.size()) - 1))];
    // A quick finger: down for one frame, then up, on whatever is on top there.
    const auto centre = target.rect.Center();
    host.PointerDown(centre);
    RunFrames(1, host);
    host.PointerUp(centre);
    RunFrames(Between(1, MAX_IDLE_FRAMES), host);
    ++figures.taps;
}

void ScriptMonkey::StayInTheBackground(ScriptHost& host) {
    host.Pause();
    RunFrames(Between(1, MAX_BACKGROUND_FRAMES), host);
    host.Resume();
    RunFrames(1, host);
}

void ScriptMonkey::RunFrames(int frames, ScriptHost& host) {
    for (int i = 0; i < frames && !host.QuitRequested(); ++i) host.RunFrame();
}

int ScriptMonkey::Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

}  // namespace app
