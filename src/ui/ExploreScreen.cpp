/*
 * Turns the day's variant into text keys and a picture path, which ShowDay writes into the widgets
 * the builder stored on the screen.
 */
#include "ui/ExploreScreen.h"

#include "engine/ui/Image.h"
#include "ui/LocalizedStrings.h"
#include "ui/LocalizedText.h"
#include "ui/StringLocalizedVariable.h"

namespace {

// The label keeps the entry's address, so the entry must outlive that use; Refresh then makes the
// label take up the new entry.
void UseKey(LocalizedText* text, const char* key) {
    if (!text) return;
    text->localizedVariable = &LocalizedStrings::Get(key);
    text->Refresh();
}

}  // namespace

// Each variant other than Frozen gets the killer title, and likewise the killer body and picture
// below.
const char* ExploreScreen::TitleKey(SudokuModeName variant) {
    return variant == SudokuModeName::Frozen ? "explore_frozen_title" : "explore_killer_title";
}

const char* ExploreScreen::BodyKey(SudokuModeName variant) {
    return variant == SudokuModeName::Frozen ? "explore_frozen_body" : "explore_killer_body";
}

const char* ExploreScreen::PictureOf(SudokuModeName variant) {
    return variant == SudokuModeName::Frozen ? "Icons/ice.svg" : "Variants/Killer/cage.svg";
}

void ExploreScreen::ShowDay(SudokuModeName todayVariant, bool hasGameToday) {
    variant = todayVariant;
    gameWaiting = hasGameToday;
    if (picture) picture->sprite = PictureOf(variant);
    UseKey(title, TitleKey(variant));
    UseKey(body, BodyKey(variant));
    UseKey(playLabel, hasGameToday ? "menu_continue" : "button_play");
}
