#include "play/PlaySharedAssets.h"

#include "calendar/CalendarSharedAssets.h"
#include "puzzle/PuzzleSharedAssets.h"

void PlaySharedAssets::Register(SharedAssetFactory& factory) {
    PuzzleSharedAssets::Register(factory);
    // The daily mode plays the calendar's chosen date and marks its wins there.
    CalendarSharedAssets::Register(factory);
}
