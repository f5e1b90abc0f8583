#pragma once
// Lookups the script runner uses for steps that name a game element rather
// than an object path. Each is optional; without it the runner falls back to
// the names of ScriptPaths.
#include <functional>
#include <string>

namespace engine {
class SceneObject;
}

namespace app {

struct ScriptTargets {
    // The object of board cell (row, column), both from 0, or nullptr.
    std::function<engine::SceneObject*(int row, int column)> cell;
    // The number pad key of a digit 1 to 9, or nullptr.
    std::function<engine::SceneObject*(int digit)> digitKey;
    // Tells the local ad service how to answer ("fill", "nofill", "fail",
    // "offline"); false for another word.
    std::function<bool(const std::string& fill)> adsFill;
};

}  // namespace app
