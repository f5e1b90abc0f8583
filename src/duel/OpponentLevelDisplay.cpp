/*
 * Draws the bot's level from the player's and writes it to the labels, or puts the neutral text
 * back.
 */
#include "duel/OpponentLevelDisplay.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"

std::string OpponentLevelDisplay::LevelText(int level) {
    // Appended, not "Lv." + ...: g++ 12 warns falsely on that form (its bug 105329).
    std::string text = "Lv.";
    text += std::to_string(level);
    return text;
}

void OpponentLevelDisplay::ReturnDefault() {
    // Zero means no level is drawn yet, since DrawLevel gives at least 1.
    opponentLevelIndex = 0;
    for (engine::Label* label : opponentLevelTexts)
        if (label) label->SetText(levelDefault);
    if (medalTitleObj) medalTitleObj->SetActive(false);
}

int OpponentLevelDisplay::DrawLevel(int playerLevel) {
    // A level 1 player with an offset of -2 would give -1, which is raised to 1.
    opponentLevelIndex = std::max(1, playerLevel + rndLevelIndex.GetValueRnd());
    return opponentLevelIndex;
}

void OpponentLevelDisplay::OnDisplayLevel() {
    DrawLevel(myUserLeveIndex ? myUserLeveIndex() : 1);
    for (engine::Label* label : opponentLevelTexts)
        if (label) label->SetText(LevelText(opponentLevelIndex));
    if (medalTitleObj) medalTitleObj->SetActive(true);
}
