#include "generator/Difficulty.h"

#include <algorithm>
#include <cctype>

#include "generator/SudokuCreatorAction.h"

namespace SudokuBoardCreator {

namespace {
using S = GraderStrategy;

std::array<bool, S::COUNT> Flags(std::initializer_list<int> on) {
    std::array<bool, S::COUNT> out{};
    for (int i : on) out[i] = true;
    return out;
}

Difficulty Make(int index, std::string_view name, int clues, std::initializer_list<int> required,
                std::initializer_list<int> rejected) {
    Difficulty d;
    d.index = index;
    d.name = name;
    d.desiredNumClues = clues;
    d.required = Flags(required);
    d.rejected = Flags(rejected);
    return d;
}
}  // namespace

const std::array<Difficulty, Difficulty::COUNT>& Difficulty::All() {
    // The grader tries its strategies in index order and a required one counts only once
    // every allowed strategy before it is stuck. So each difficulty allows exactly the
    // strategies of the one before plus the next ones in that order, and requires those new
    // ones: a puzzle of difficulty k + 1 is stuck, at some point, with everything that
    // difficulty k allows, and is therefore never solvable at the level below.
    static const std::array<Difficulty, COUNT> all = {
        // Naked singles only, many clues.
        Make(0, "Beginner", 40, {},
             {S::HiddenSingles, S::NakedPairs, S::NakedTriples, S::HiddenPairs, S::HiddenTriples,
              S::NakedQuads, S::HiddenQuads, S::PointingPairs, S::BoxLineReductions, S::RandomPlacements}),
        // At least one hidden single to find.
        Make(1, "Easy", 32, {S::HiddenSingles},
             {S::NakedPairs, S::NakedTriples, S::HiddenPairs, S::HiddenTriples, S::NakedQuads, S::HiddenQuads,
              S::PointingPairs, S::BoxLineReductions, S::RandomPlacements}),
        // Naked pairs or triples.
        Make(2, "Medium", 28, {S::NakedPairs, S::NakedTriples},
             {S::HiddenPairs, S::HiddenTriples, S::NakedQuads, S::HiddenQuads, S::PointingPairs,
              S::BoxLineReductions, S::RandomPlacements}),
        // Hidden pairs or triples; the daily and explore difficulty.
        Make(3, "Hard", 26, {S::HiddenPairs, S::HiddenTriples},
             {S::NakedQuads, S::HiddenQuads, S::PointingPairs, S::BoxLineReductions, S::RandomPlacements}),
        // Quads or locked candidates once every pair and triple is stuck; still no guessing.
        Make(4, "Expert", 24, {S::NakedQuads, S::HiddenQuads, S::PointingPairs, S::BoxLineReductions},
             {S::RandomPlacements}),
        // Beyond every strategy of the grader: trial or advanced chains.
        Make(5, "Extreme", 22, {S::RandomPlacements}, {}),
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
    job.RequiredStrategies.assign(required.begin(), required.end());
    job.RejectedStrategies.assign(rejected.begin(), rejected.end());
}

std::string Difficulty::Describe() const {
    auto list = [](const std::array<bool, S::COUNT>& flags) {
        std::string out;
        for (int i = 0; i < S::COUNT; ++i)
            if (flags[i]) out += (out.empty() ? "" : ",") + std::string(S::Name(i));
        return out.empty() ? std::string("-") : out;
    };
    return std::to_string(index) + " " + std::string(name) + ": clues " + std::to_string(desiredNumClues) +
           ", requires " + list(required) + ", rejects " + list(rejected);
}

}  // namespace SudokuBoardCreator
