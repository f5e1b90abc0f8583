#pragma once
// One parsed line of an input script.
#include <string>
#include <vector>

namespace app {

enum class ScriptStepKind {
    Tap,         // tap PATH
    TapAt,       // tap-at X Y (reference coordinates)
    Cell,        // cell R C (board cell, rows and columns from 0)
    Digit,       // digit D (number pad key, 1 to 9)
    Hold,        // hold D SECONDS [FILE] (a pad key pressed that long; FILE: a screenshot before it lifts)
    Play,        // play MODE [DIFFICULTY]
    Objects,     // print every tappable object with its rectangle
    Back,        // the back key
    Wait,        // wait SECONDS of game time
    Frames,      // frames N
    Pause,       // the app goes to the background
    Resume,      // and comes back
    Screenshot,  // screenshot FILE
    State,       // one JSON line on stdout
    Quit,
    Type,  // type TEXT (into the focused text field)
    Key,   // key NAME (an editing key: backspace, delete, left, right, home, end, enter)
    Ads,   // ads MODE (how the local ad service answers: fill, nofill, fail, offline)
    Kill,  // the process ends at once, as when the system kills the app
    Monkey,  // monkey STEPS [SEED]: random taps, back keys, pauses and waits
};

struct ScriptStep {
    ScriptStepKind kind = ScriptStepKind::State;
    int line = 0;              // 1-based line of the script file, for error messages
    std::string text;          // PATH, FILE or MODE
    std::vector<int> numbers;  // R C, D, N, DIFFICULTY
    float x = 0.0f;            // tap-at X Y
    float y = 0.0f;
    float seconds = 0.0f;  // wait, hold
};

}  // namespace app
