/*
 * Stores a note's digit and writes it to the label, if set.
 */
#include "board/CellOutputNote.h"

#include <string>

#include "engine/ui/Label.h"

void CellOutputNote::SetNumber(int value) {
    number = value;
    if (noteText) noteText->SetText(std::to_string(value));
}
