#include "play/PlaySharedAssets.h"

#include "puzzle/PuzzleSharedAssets.h"

void PlaySharedAssets::Register(SharedAssetFactory& factory) {
    PuzzleSharedAssets::Register(factory);
}
