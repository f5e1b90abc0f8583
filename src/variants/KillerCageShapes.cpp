/*
 * Turns a text list of file names into one flat vector of cage shapes, kept in list order, and
 * carries on past listed files that fail to load.
 */
#include "variants/KillerCageShapes.h"

#include <sstream>
#include <string>

#include "engine/core/Logger.h"
#include "engine/core/Resources.h"
#include "engine/core/Services.h"

std::vector<GeneratorSubMatrix::TetrominoDataSO> KillerCageShapes::Load() {
    std::vector<GeneratorSubMatrix::TetrominoDataSO> shapes;
    const auto list = engine::Services::Assets().LoadText(SHAPE_LIST);
    if (!list) {
        engine::Logger::Error("[Killer] No cage shape list at ", SHAPE_LIST, "; cages are cut from rectangles");
        return shapes;
    }
    std::istringstream lines(*list);
    for (std::string name; std::getline(lines, name);) {
        // Lines ending in CRLF keep their carriage return after getline, and left in place it
        // would become part of the path built below.
        if (!name.empty() && name.back() == '\r') name.pop_back();
        if (name.empty() || name.front() == '#') continue;
        const std::string path = SHAPE_FOLDER + name;
        const auto text = engine::Services::Assets().LoadText(path);
        if (!text) {
            engine::Logger::Error("[Killer] Cage shape file ", path, " is missing");
            continue;
        }
        // Each file gets a fresh error list, so the messages of one file are not logged again with
        // the next.
        std::vector<std::string> errors;
        for (auto& shape : GeneratorSubMatrix::TetrominoDataSO::ParseShapes(*text, path, &errors))
            shapes.push_back(std::move(shape));
        for (const std::string& error : errors) engine::Logger::Error("[Killer] ", error);
    }
    return shapes;
}
