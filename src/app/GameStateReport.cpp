/*
 * Keeps an ordered list of named callbacks and turns it into one JSON object on demand. The
 * constructor reserves the standard names, Provide fills or appends a slot, and Line goes through
 * Collect, which asks the slots in list order. Values are computed at that moment, so whatever a
 * provider captures must still be alive then.
 */
#include "app/GameStateReport.h"

#include <exception>

#include "engine/core/Logger.h"

namespace app {

GameStateReport::GameStateReport() {
    // Empty providers hold the places, so the order of these fields does not depend on which
    // assembly installs first.
    for (const char* field :
         {SCREEN, POPUPS, GAME_MODE, LEVEL, SELECTED, LANGUAGE, THEME, RESOURCES, STATISTICS})
        fields.emplace_back(field, Provider{});
}

void GameStateReport::Provide(const std::string& field, Provider provider) {
    for (auto& [name, current] : fields) {
        if (name == field) {
            current = std::move(provider);
            return;
        }
    }
    fields.emplace_back(field, std::move(provider));
}

// False for an unknown name and also for a reserved slot that is still empty.
bool GameStateReport::HasProvider(const std::string& field) const {
    for (const auto& [name, provider] : fields)
        if (name == field) return static_cast<bool>(provider);
    return false;
}

nlohmann::ordered_json GameStateReport::Ask(const std::string& field, const Provider& provider) {
    // Calling an empty std::function throws, which would log an error for a field that is merely
    // unfilled.
    if (!provider) return nullptr;
    try {
        return provider();
    } catch (const std::exception& error) {
        // A broken provider costs its own field, never the line or the run.
        engine::Logger::Error("[State] The field ", field, " could not be read: ", error.what());
        return nullptr;
    }
}

nlohmann::ordered_json GameStateReport::Collect() const {
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    for (const auto& [name, provider] : fields) state[name] = Ask(name, provider);
    return state;
}

std::string GameStateReport::Line() const {
    // Replace, not throw, on a bad UTF-8 byte in a player-typed name.
    return Collect().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace app
