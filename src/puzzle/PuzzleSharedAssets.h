#pragma once
// The shared-asset types of the level record and the level catalogue.
// PlaySharedAssets::Register includes them; calling it twice is harmless.
class SharedAssetFactory;

class PuzzleSharedAssets {
public:
    static void Register(SharedAssetFactory& factory);
};
