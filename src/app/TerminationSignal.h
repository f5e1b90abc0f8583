#pragma once
// SIGTERM and SIGINT for the headless run. A window hears them from SDL as a
// quit event; without a window the process would die on the spot and lose
// the frame's writes. The handler only sets a flag: the frame loop sees it
// as a quit request and the game saves and ends as it does on `quit`.
class TerminationSignal {
public:
    static void Install();
    static bool Raised();
};
