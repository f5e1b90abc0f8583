#pragma once
// The shared-asset types of puzzle play (the level record holder, the level
// sources, the classic difficulty list and the play channels). The app calls
// Register once at start-up, before the first lookup; tests too. Calling it
// again is harmless.
class SharedAssetFactory;

class PlaySharedAssets {
public:
    static void Register(SharedAssetFactory& factory);
};
