#pragma once
// How a duel ended, from the player's side.
enum class DuelResult : int { None = 0, Win = 1, Draw = 2, Loss = 3 };

inline const char* DuelResultName(DuelResult result) {
    switch (result) {
        case DuelResult::Win:
            return "Win";
        case DuelResult::Draw:
            return "Draw";
        case DuelResult::Loss:
            return "Loss";
        case DuelResult::None:
            break;
    }
    return "None";
}

// The rule of a finished duel. `winGame` is true when the player completed
// the board; a side out of hearts has lost every heart of its row.
inline DuelResult DecideDuelResult(int myScore, int opponentScore, bool winGame, bool playerOut,
                                   bool opponentOut) {
    if (playerOut) return DuelResult::Loss;
    const bool ahead = myScore > opponentScore || (myScore == opponentScore && winGame);
    if (opponentOut || ahead) return DuelResult::Win;
    if (myScore != opponentScore) return DuelResult::Loss;
    return DuelResult::Draw;
}
