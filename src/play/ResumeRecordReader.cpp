#include "play/ResumeRecordReader.h"

#include "engine/core/Logger.h"
#include "puzzle/SudokuLevelData.h"
#include "shared/SaveAndLoadData.h"

ResumeRecordReader::Loaded ResumeRecordReader::Load(const std::string& key, std::string_view whose) {
    Loaded loaded{std::make_shared<SudokuLevelData>(), false};
    const std::string text = SaveAndLoadData::GetString(key, "");
    if (text.empty()) return loaded;
    auto stored = std::make_shared<SudokuLevelData>();
    if (!SudokuLevelData::FromJson(text, *stored, key)) {
        // The damaged text stays in the store until the mode's next game
        // overwrites it; every other key keeps its own.
        engine::Logger::Warning(whose, " cannot be read; a new game starts in its place");
        return loaded;
    }
    loaded.resumable = stored->gridSize != 0;
    loaded.record = std::move(stored);
    return loaded;
}
