/*
 * Builds the title and sentences of a step from word-table patterns. The step's kind or technique
 * gives the key, Arguments turns its numbers, cells and units into words in the order that pattern
 * expects, and the filled pattern is the result. GetValue picks the text by `part` and makes it
 * anew on each call, so nothing goes stale when the language or the step changes. Indexes are
 * counted from 0 and gain 1 only where they become text.
 */
#include "board/ExplainText.h"

#include <algorithm>

#include "board/LocalizedPatternVariable.h"
#include "generator/LadderTechnique.h"
#include "ui/LocalizedStrings.h"

using SudokuBoardCreator::ExplainedStep;
using T = SudokuBoardCreator::LadderTechnique;

namespace {

// "naked-pair" -> "naked_pair", the word table's style of key.
std::string KeyPart(const ExplainedStep& step) {
    if (step.kind == ExplainedStep::Kind::WrongDigit) return "wrong_digit";
    std::string name(T::Name(step.technique));
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
}

std::string Fill(const ExplainText::Lookup& lookup, std::string_view key, std::vector<std::string> arguments) {
    return LocalizedPatternVariable::Fill(lookup(key), arguments);
}

// "a and b", "a · b and c".
std::string List(const std::vector<std::string>& names, const ExplainText::Lookup& lookup) {
    if (names.empty()) return {};
    // For 2, 5 and 9 the loop makes "2 · 5" and the pattern joins on the last, "9". A single name
    // skips both.
    std::string head = names.front();
    for (std::size_t i = 1; i + 1 < names.size(); ++i) head += " · " + names[i];
    return names.size() == 1 ? head : Fill(lookup, "explain_list_and", {head, names.back()});
}

std::string Digits(SudokuBoardCreator::CandidateGrid::Mask mask, const ExplainText::Lookup& lookup) {
    std::vector<std::string> digits;
    for (int number : ExplainedStep::NumbersOf(mask)) digits.push_back(std::to_string(number + 1));
    return List(digits, lookup);
}

std::string Cells(const std::vector<int>& cells, int size, const ExplainText::Lookup& lookup) {
    std::vector<std::string> names;
    for (int cell : cells) names.push_back(ExplainText::CellName(cell, size, lookup));
    return List(names, lookup);
}

// Lines of one kind share their word: "rows 2 and 6", not "row 2 and row 6".
std::string Units(const std::vector<int>& units, std::size_t from, std::size_t count, int size,
                  const ExplainText::Lookup& lookup) {
    std::vector<int> chosen;
    for (std::size_t i = from; i < from + count && i < units.size(); ++i) chosen.push_back(units[i]);
    if (chosen.empty()) return {};
    const int kind = chosen.front() / size;
    // Boxes (kind 2) and mixed kinds keep their full names, since only rows and columns have a
    // shared plural pattern here.
    const bool oneKind =
        kind < 2 && std::all_of(chosen.begin(), chosen.end(), [&](int unit) { return unit / size == kind; });
    if (chosen.size() == 1) return ExplainText::UnitName(chosen.front(), size, lookup);
    std::vector<std::string> names;
    // At size 9, units 1 and 5 become "2" and "6" under the row pattern; units 1 and 10 are a row
    // and a column, so each gets its own name.
    for (int unit : chosen)
        names.push_back(oneKind ? std::to_string(unit % size + 1) : ExplainText::UnitName(unit, size, lookup));
    if (!oneKind) return List(names, lookup);
    return Fill(lookup, kind == 0 ? "explain_rows" : "explain_columns", {List(names, lookup)});
}

std::string UnitAt(const ExplainedStep& step, std::size_t index, int size, const ExplainText::Lookup& lookup) {
    // A unit the step lacks becomes an empty argument, so the ones after it keep their places in
    // the pattern.
    return index < step.units.size() ? ExplainText::UnitName(step.units[index], size, lookup) : std::string();
}

}  // namespace

std::string ExplainText::GetValue() const {
    // Without a `lookup` of its own the holder reads the live word table; binding to a const
    // reference keeps the temporary alive until the return.
    const Lookup& words = lookup ? lookup : Lookup([](std::string_view key) { return LocalizedStrings::Text(key); });
    switch (part) {
        case Part::Title:
            return Title(step, words);
        case Part::Look:
            return words(step.kind == ExplainedStep::Kind::WrongDigit ? "explain_look_wrong" : "explain_look");
        case Part::Why:
            return Why(step, size, words);
        case Part::NoStepTitle:
            return words("explain_none_title");
        case Part::NoStepBody:
            return words("explain_none_body");
    }
    return {};
}

std::string ExplainText::NameKey(const ExplainedStep& step) {
    return "explain_name_" + KeyPart(step);
}

std::string ExplainText::WhyKey(const ExplainedStep& step) {
    return "explain_why_" + KeyPart(step);
}

std::string ExplainText::Title(const ExplainedStep& step, const Lookup& lookup) {
    return lookup(NameKey(step));
}

std::string ExplainText::Why(const ExplainedStep& step, int size, const Lookup& lookup) {
    return LocalizedPatternVariable::Fill(lookup(WhyKey(step)), Arguments(step, size, lookup));
}

std::string ExplainText::CellName(int cell, int size, const Lookup& lookup) {
    // At size 9, cell 24 is row 24 / 9 + 1 = 3 and column 24 % 9 + 1 = 7.
    return Fill(lookup, "explain_cell", {std::to_string(cell / size + 1), std::to_string(cell % size + 1)});
}

std::string ExplainText::UnitName(int unit, int size, const Lookup& lookup) {
    static const char* const KEYS[] = {"explain_row", "explain_column", "explain_box"};
    // Keeps the index into KEYS between 0 and 2; at size 0 each unit fails here, before the
    // division.
    if (unit < 0 || unit >= 3 * size) return {};
    return Fill(lookup, KEYS[unit / size], {std::to_string(unit % size + 1)});
}

// Every explanation's {0} is its number (or numbers); what follows depends on the pattern.
std::vector<std::string> ExplainText::Arguments(const ExplainedStep& step, int size, const Lookup& lookup) {
    const std::string numbers = Digits(step.numbers, lookup);
    if (step.kind == ExplainedStep::Kind::WrongDigit || step.technique == T::NakedSingle)
        return {numbers, CellName(step.cell, size, lookup)};
    switch (step.technique) {
        case T::HiddenSingle:
            return {numbers, UnitAt(step, 0, size, lookup), CellName(step.cell, size, lookup)};
        case T::PointingPair:
        case T::BoxLineReduction:
            return {numbers, UnitAt(step, 0, size, lookup), UnitAt(step, 1, size, lookup)};
        case T::NakedPair:
        case T::NakedTriple:
        case T::NakedQuad:
        case T::HiddenPair:
        case T::HiddenTriple:
        case T::HiddenQuad:
            return {numbers, Cells(step.focus, size, lookup), UnitAt(step, 0, size, lookup)};
        case T::XWing:
        case T::Swordfish:
        case T::Jellyfish: {
            // The first half of the units is one set of lines, the second half the other. Units 1,
            // 5, 11 and 16 at size 9 give k = 2: rows 2 and 6, then columns 3 and 8.
            const std::size_t k = step.units.size() / 2;
            return {numbers, Units(step.units, 0, k, size, lookup), Units(step.units, k, k, size, lookup)};
        }
        case T::XYWing:
        case T::XYZWing: {
            // The first focus cell is named apart from the rest. The offset is 0 for an empty
            // focus, as stepping past begin() would be undefined there. {0} is the struck numbers
            // here, not `step.numbers`.
            const std::vector<int> wings(step.focus.begin() + (step.focus.empty() ? 0 : 1), step.focus.end());
            return {Digits(step.EliminatedNumbers(), lookup),
                    step.focus.empty() ? std::string() : CellName(step.focus.front(), size, lookup),
                    Cells(wings, size, lookup)};
        }
        default:
            return {numbers};
    }
}
