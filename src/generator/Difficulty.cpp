#include "generator/Difficulty.h"

#include <algorithm>
#include <cctype>

#include "generator/SudokuCreatorAction.h"

namespace SudokuBoardCreator {

const std::array<Difficulty, Difficulty::COUNT>& Difficulty::All() {
    // The rungs in the order players learn the techniques. A puzzle's rung is the hardest
    // technique its solving needs when the easiest one that helps is used at every step,
    // so a puzzle of one rung can never be finished with the techniques of the rungs below.
    // The clue targets are where the thinning stops; the higher rungs keep a few more
    // clues where no further one can go without leaving the rung.
    static const std::array<Difficulty, COUNT> all = {
        Difficulty{0, "Beginner", 40, "naked singles only"},
        Difficulty{1, "Easy", 32, "hidden singles"},
        Difficulty{2, "Medium", 28, "locked candidates (pointing pairs, box-line reductions)"},
        Difficulty{3, "Hard", 26, "naked or hidden pairs or triples"},
        Difficulty{4, "Expert", 24, "quads, X-Wing, Swordfish, XY-Wing, XYZ-Wing or simple colouring"},
        Difficulty{5, "Extreme", 22, "more than every technique of the ladder: chains or trial"},
    };
    return all;
}

std::optional<int> Difficulty::FromName(std::string_view text) {
    auto lower = [](std::string_view s) {
        std::string out(s);
        std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
        return out;
    };
    for (const auto& d : All()) {
        if (lower(d.name) == lower(text)) return d.index;
        if (text == std::to_string(d.index)) return d.index;
    }
    return std::nullopt;
}

void Difficulty::ApplyTo(SudokuCreatorAction& job) const {
    job.DesiredNumClues = desiredNumClues;
    job.LadderTier = index;
    // Every strategy allowed and none required: the grader then only counts, and the
    // ladder decides.
    job.RequiredStrategies.assign(SudokuCreatorAction::STRATEGY_COUNT, false);
    job.RejectedStrategies.assign(SudokuCreatorAction::STRATEGY_COUNT, false);
}

std::string Difficulty::Describe() const {
    return std::to_string(index) + " " + std::string(name) + ": clues " + std::to_string(desiredNumClues) +
           ", needs " + std::string(needs);
}

}  // namespace SudokuBoardCreator
