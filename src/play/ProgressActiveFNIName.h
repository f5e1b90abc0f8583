#pragma once
// How far a press on a pad key has got towards locking its digit.
enum class ProgressActiveFNIName : int {
    None = 0,    // no press, or a press shorter than the preview time
    Start = 1,   // the enlarged preview is shown
    Finish = 2,  // held long enough: the release locks the digit
};
