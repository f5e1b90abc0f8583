// The words of an explained step: every technique's name and reason in every language of
// the word table, with the cells and units named as players count them, and each fitting
// the explanation card at the smallest text size a label may take.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "board/ExplainPanel.h"
#include "board/ExplainText.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/ui/Label.h"
#include "generator/LadderTechnique.h"
#include "puzzle/CSVParse.h"

namespace {

using SudokuBoardCreator::ExplainedStep;
using T = SudokuBoardCreator::LadderTechnique;

// Counts the word columns after the key column. The tests below use index 0 for English and 3 for
// German.
constexpr int LANGUAGES = 7;

// The shipped word table, column by column: words[language][key].
std::vector<std::map<std::string, std::string>> WordTable() {
    // The path starts from the compiled-in source directory, so the test does not depend on the
    // working directory.
    std::ifstream file(std::filesystem::path(SUDOKU_SOURCE_DIR) / "assets" / "Localization" / "localized_words.csv");
    std::stringstream text;
    text << file.rdbuf();
    const CSVParse::Grid grid = CSVParse::getCSVGrid(text.str());
    std::vector<std::map<std::string, std::string>> words(LANGUAGES);
    for (std::size_t line = 1; line < grid[0].size(); ++line)
        for (int language = 0; language < LANGUAGES && language + 1 < static_cast<int>(grid.size()); ++language)
            words[language][grid[0][line]] = grid[language + 1][line];
    return words;
}

// The returned lookup refers to the map instead of copying it, so the table must outlive it. An
// unknown key gives an empty string.
ExplainText::Lookup In(const std::map<std::string, std::string>& words) {
    return [&words](std::string_view key) {
        const auto found = words.find(std::string(key));
        return found == words.end() ? std::string() : found->second;
    };
}

// The longest form each pattern takes on a 9 x 9 board: a cell and unit with every name,
// four numbers for a quad, four lines a side for a jellyfish.
ExplainedStep Longest(int technique) {
    ExplainedStep step;
    // Relies on the order of the technique values: everything up to HiddenSingle places a number,
    // everything after it eliminates.
    step.kind = technique <= T::HiddenSingle ? ExplainedStep::Kind::Place : ExplainedStep::Kind::Eliminate;
    step.technique = technique;
    // Cells and numbers count from 0, so this is row 9, column 9, and the number below is a 9.
    step.cell = 80;
    step.number = 8;
    // How many cells, numbers and lines a side the pattern names: 4, 3 or otherwise 2.
    const int k = technique == T::NakedQuad || technique == T::HiddenQuad || technique == T::Jellyfish ? 4
                  : technique == T::NakedTriple || technique == T::HiddenTriple || technique == T::Swordfish ||
                          technique == T::XYWing || technique == T::XYZWing
                      ? 3
                      : 2;
    for (int i = 0; i < k; ++i) {
        // Walks up the diagonal, so each cell has its own row and column. For k = 4 the cells are
        // 80, 70, 60 and 50, and the number bits 8 to 5 stand for 9, 8, 7 and 6.
        step.focus.push_back(80 - 10 * i);
        step.numbers |= 1u << (8 - i);
    }
    // The first k units are rows and the next k are columns. For k = 2 this gives 8, 7, 15, 14:
    // rows 9 and 8, columns 7 and 6. For k = 4 the lowest column unit is 10, still inside 9..17.
    for (int i = 0; i < 2 * k; ++i) step.units.push_back(i < k ? 8 - i : 17 - i);
    step.eliminations = {{0, 1u << 8}};
    return step;
}

// Runs through the technique values up to COUNT, so a technique added before COUNT is tested
// without a change here. The wrong digit is a kind of its own and is appended by hand.
std::vector<ExplainedStep> EveryStep() {
    std::vector<ExplainedStep> steps;
    for (int t = 0; t < T::COUNT; ++t) steps.push_back(Longest(t));
    ExplainedStep wrong;
    wrong.kind = ExplainedStep::Kind::WrongDigit;
    wrong.cell = 80;
    wrong.number = 8;
    steps.push_back(wrong);
    return steps;
}

TEST(ExplainText, NamesCellsUnitsAndNumbersTheWayPlayersCountThem) {
    const auto words = WordTable();
    const auto english = In(words[0]);
    // A cell index is row * 9 + column from 0, so 22 is the third row and fifth column.
    EXPECT_EQ(ExplainText::CellName(2 * 9 + 4, 9, english), "row 3 · column 5");
    // Units run from 0 as nine rows, nine columns, then nine boxes: 15 is column 7 and 26 is box
    // 9.
    EXPECT_EQ(ExplainText::UnitName(9 + 6, 9, english), "column 7");
    EXPECT_EQ(ExplainText::UnitName(18 + 8, 9, english), "box 9");
    ExplainedStep pair;
    pair.kind = ExplainedStep::Kind::Eliminate;
    pair.technique = T::NakedPair;
    pair.focus = {2 * 9 + 0, 2 * 9 + 7};
    pair.units = {2};
    // Bit n stands for number n + 1, so 0b11 means 1 and 2.
    pair.numbers = 0b11;
    EXPECT_EQ(ExplainText::Why(pair, 9, english),
              "row 3 · column 1 and row 3 · column 8 can hold only 1 and 2: these two numbers go there. So 1 "
              "and 2 leave the other cells of row 3.");
    EXPECT_EQ(ExplainText::Title(pair, In(words[3])), "Nacktes Paar");
    ExplainedStep wing;
    wing.kind = ExplainedStep::Kind::Eliminate;
    wing.technique = T::XWing;
    // Rows 1 and 5 read as "2 and 6", column units 11 and 15 as "3 and 7", and bit 3 below as the
    // number 4.
    wing.units = {1, 5, 9 + 2, 9 + 6};
    wing.numbers = 1u << 3;
    EXPECT_EQ(ExplainText::Why(wing, 9, english),
              "In rows 2 and 6 the 4 can only go in columns 3 and 7. So the rest of columns 3 and 7 cannot hold 4.");
}

TEST(ExplainText, EveryStepHasANameAndAReasonWithAllItsPlacesFilledInEveryLanguage) {
    const auto words = WordTable();
    for (int language = 0; language < LANGUAGES; ++language)
        for (const ExplainedStep& step : EveryStep()) {
            const auto lookup = In(words[language]);
            const std::string what = ExplainText::WhyKey(step) + " in language " + std::to_string(language);
            EXPECT_FALSE(ExplainText::Title(step, lookup).empty()) << what;
            const std::string why = ExplainText::Why(step, 9, lookup);
            EXPECT_FALSE(why.empty()) << what;
            // A brace left in the text means a placeholder of the table's pattern was not filled.
            EXPECT_EQ(why.find('{'), std::string::npos) << what << ": " << why;
        }
}

TEST(ExplainText, EveryTextFitsTheCardAtTheSmallestTextSize) {
    const auto backend = engine::CreateHeadlessBackend(engine::BackendConfig{});
    ASSERT_NE(backend, nullptr);
    const auto words = WordTable();
    engine::Label body;
    // The body wraps, so its height at a fixed width is what must fit; the title stays on one
    // line, so its width is.
    body.wrap = true;
    body.richText = false;
    body.fontSize = ExplainPanel::MIN_TEXT_SIZE;
    engine::Label title;
    title.wrap = false;
    title.richText = false;
    title.bold = true;
    title.fontSize = ExplainPanel::MIN_TEXT_SIZE;
    // The title shares its row with the close button, so the button's size comes off along with
    // the padding on both sides.
    const float titleWidth = ExplainPanel::WIDTH - 2 * ExplainPanel::PADDING - ExplainPanel::CLOSE_SIZE;
    for (int language = 0; language < LANGUAGES; ++language) {
        const auto lookup = In(words[language]);
        for (const ExplainedStep& step : EveryStep()) {
            const std::string what = ExplainText::WhyKey(step) + " in language " + std::to_string(language);
            body.SetText(ExplainText::Why(step, 9, lookup));
            EXPECT_LE(body.PreferredSize(ExplainPanel::BODY_WIDTH).y, ExplainPanel::BODY_HEIGHT) << what;
            title.SetText(ExplainText::Title(step, lookup));
            EXPECT_LE(title.PreferredSize().x, titleWidth) << what;
        }
        // These texts do not come from a step, so EveryStep cannot reach them and they are looked
        // up by key.
        for (const char* key : {"explain_look", "explain_look_wrong", "explain_none_body"}) {
            body.SetText(lookup(key));
            EXPECT_LE(body.PreferredSize(ExplainPanel::BODY_WIDTH).y, ExplainPanel::BODY_HEIGHT)
                << key << " in language " << language;
        }
    }
}

}  // namespace
