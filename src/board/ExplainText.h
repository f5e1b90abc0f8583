#pragma once
// The words of an explained step in the current language: the technique's name, the
// first look ("where to look"), and the one or two sentences of why, with its numbers,
// cells and units named the way players count them ("row 3 · column 5", from 1).
// Every text is a pattern of the word table ("explain_why_<technique>") whose {0}, {1},
// ... are filled here, so each language orders them as its grammar wants.
//
// Offered as a string holder: a LocalizedText shows it and reads it again after a
// language change, so an open explanation follows the language at once.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/ExplainedStep.h"
#include "shared/IVariable.h"

class ExplainText : public IVariable<std::string> {
public:
    enum class Part { Title, Look, Why, NoStepTitle, NoStepBody };
    // A word-table key's text in the current language.
    using Lookup = std::function<std::string(std::string_view key)>;

    // What the holder shows; the step and the board's side (9 for 9 x 9).
    Part part = Part::Title;
    SudokuBoardCreator::ExplainedStep step;
    int size = 9;
    Lookup lookup;

    std::string GetValue() const override;
    void SetValue(std::string) override {}

    // The word-table key of a step's name or explanation ("explain_name_x_wing").
    static std::string NameKey(const SudokuBoardCreator::ExplainedStep& step);
    static std::string WhyKey(const SudokuBoardCreator::ExplainedStep& step);
    // The texts, through `lookup`.
    static std::string Title(const SudokuBoardCreator::ExplainedStep& step, const Lookup& lookup);
    static std::string Why(const SudokuBoardCreator::ExplainedStep& step, int size, const Lookup& lookup);
    static std::string CellName(int cell, int size, const Lookup& lookup);
    static std::string UnitName(int unit, int size, const Lookup& lookup);

private:
    static std::vector<std::string> Arguments(const SudokuBoardCreator::ExplainedStep& step, int size,
                                              const Lookup& lookup);
};
