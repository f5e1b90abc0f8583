/*
 * Turns the two ice lists into saved text and back. Each list is first written as its own JSON
 * text, and the two texts become the strings of an outer array, so loading parses twice.
 */
#include "variants/FrozenIceData.h"

#include "engine/core/Logger.h"
#include "util/JsonArray.h"
#include "variants/FrozenIceRules.h"

std::string FrozenIceData::ToJson(const Ice& ice) {
    if (ice.now.empty() || ice.origin.empty()) return {};
    return JsonArray::ToJson(std::vector<std::string>{JsonArray::ToJson(ice.now), JsonArray::ToJson(ice.origin)});
}

std::optional<FrozenIceData::Ice> FrozenIceData::Load(std::string_view text, const std::vector<bool>& toSolve,
                                                      const SudokuBoardCreator::BoardGeometry& board) {
    if (text.empty()) return std::nullopt;
    std::vector<std::string> parts;
    Ice ice;
    // The size is checked before parts is indexed; the order now, then origin, matches ToJson.
    if (!JsonArray::FromJson(text, parts) || parts.size() != 2 || !JsonArray::FromJson(parts[0], ice.now) ||
        !JsonArray::FromJson(parts[1], ice.origin) || ice.now.empty() || ice.origin.empty()) {
        engine::Logger::Warning("Frozen Load Data Resume Failed");
        return std::nullopt;
    }
    auto log = [](const std::string& line) { engine::Logger::Warning("[Frozen] ", line); };
    // Both lists are mended separately, each against the same cells to solve.
    FrozenIceRules::ClampStored(ice.now, toSolve, board, MAX_THICKNESS, log);
    FrozenIceRules::ClampStored(ice.origin, toSolve, board, MAX_THICKNESS, log);
    return ice;
}
