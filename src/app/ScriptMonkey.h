#pragma once
// Random play for the monkey test: taps on whatever reacts on the screen
// (every button, cell, key and list row `objects` lists), the back key, the
// app sent to the background for a while and brought back, and short waits.
// One seed gives the same run, so a run that breaks the game can be replayed.
#include <random>
#include <string>

namespace app {

class ScriptHost;

class ScriptMonkey {
public:
    struct Figures {
        int steps = 0;
        int taps = 0;
        int backs = 0;
        int pauses = 0;
        int waits = 0;

        std::string Summary() const;
    };

    explicit ScriptMonkey(unsigned seed) : random(seed) {}

    // Runs up to `steps` random actions; stops early when the game quits.
    Figures Run(int steps, ScriptHost& host);

private:
    void TapSomething(ScriptHost& host, Figures& figures);
    void StayInTheBackground(ScriptHost& host);
    void RunFrames(int frames, ScriptHost& host);
    int Between(int low, int high);

    std::mt19937 random;
};

}  // namespace app
