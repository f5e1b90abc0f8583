#pragma once
// A box that holds a reward on a map: it opens with an animation when its
// reward is handed out. The journey's bonus nodes show one.
#include <functional>

class IRewardBoxView {
public:
    virtual ~IRewardBoxView() = default;
    // Plays the opening; `finished` (may be empty) runs when it ends.
    virtual void PlayCompleteAnimation(std::function<void()> finished) = 0;
};
