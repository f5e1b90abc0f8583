#pragma once

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
    InSine,
    OutSine,
    InOutSine,
};

// Eased progress for t in [0, 1]; 0 and 1 map to themselves.
float EaseValue(Ease ease, float t);

}  // namespace engine
