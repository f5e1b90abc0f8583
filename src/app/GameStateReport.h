#pragma once
// The `state` line of scripted runs: one JSON object whose fields come from
// small providers. Each subsystem's scene assembly installs the providers it
// can answer; a field nobody provides stays null, so the line keeps its shape
// while the game is being built.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

class GameStateReport {
public:
    using Provider = std::function<nlohmann::ordered_json()>;

    // Field names, in the order they appear on the line.
    static constexpr const char* SCREEN = "screen";       // current screen id
    static constexpr const char* POPUPS = "popups";       // open popup names, bottom first
    static constexpr const char* GAME_MODE = "gameMode";  // GameModeName being played
    static constexpr const char* LEVEL = "level";         // current level record as JSON, or null
    static constexpr const char* SELECTED = "selected";   // [row, column] or null
    static constexpr const char* LANGUAGE = "language";   // index of the chosen language
    static constexpr const char* THEME = "theme";         // index of the chosen theme

    // Hints, lives, refill running, experience; and every statistics record as stored.
    static constexpr const char* RESOURCES = "resources";
    static constexpr const char* STATISTICS = "statistics";

    GameStateReport();

    // Replaces the provider of a field; a field not listed above is appended.
    void Provide(const std::string& field, Provider provider);
    bool HasProvider(const std::string& field) const;

    nlohmann::ordered_json Collect() const;
    // Compact, one line, no trailing newline.
    std::string Line() const;

private:
    static nlohmann::ordered_json Ask(const std::string& field, const Provider& provider);

    std::vector<std::pair<std::string, Provider>> fields;
};

}  // namespace app
