#pragma once
// The explaining hint of the game screen. A tap on its tool finds the easiest step of the
// difficulty ladder on the player's board (a wrong number first) and spends one hint
// booster; the board shows where to look and the card names the technique. The card's
// pill then shows why, in a sentence or two; a second tap on it carries the step out
// through the board's normal moves (the number placed, the struck candidates taken out of
// the notes, or the wrong number cleared), so undo and saving work as for any move.
// The close key ends it at any stage, free of further cost.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/ExplainText.h"
#include "engine/core/Component.h"
#include "generator/CandidateGrid.h"
#include "generator/ExplainedStep.h"
#include "util/SceneEventData.h"

class ExplainMarks;
class ExplainPanel;
class SudokuLevelData;
class SudokuOutput;

class ExplainHint : public engine::Component {
public:
    enum class Stage { Closed, Look, Why, NoStep };

    SudokuOutput* output = nullptr;
    ExplainPanel* panel = nullptr;
    ExplainMarks* marks = nullptr;
    // Asked before an explanation is made: false when no booster is left (the booster
    // itself tells the player); then spent once the step is shown.
    std::function<bool()> canSpend;
    std::function<void()> spend;
    SceneEventData onStageChanged;

    void OnExplainClicked();
    // The card's pill: from the look to the reason, from the reason to the step done.
    void OnNextClicked();
    void Close();

    Stage CurrentStage() const { return stage; }
    const std::optional<SudokuBoardCreator::ExplainedStep>& CurrentStep() const { return step; }
    static const char* StageName(Stage stage);

private:
    SudokuLevelData* Record() const;
    void ShowStage(Stage next);
    void ApplyStep(SudokuLevelData& record);
    void ApplyEliminations(SudokuLevelData& record);

    Stage stage = Stage::Closed;
    std::optional<SudokuBoardCreator::ExplainedStep> step;
    // The candidates the step was found on, cell by cell: the notes it leaves behind.
    std::vector<SudokuBoardCreator::CandidateGrid::Mask> candidates;
    ExplainText title, body;
};
