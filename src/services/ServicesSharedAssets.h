#pragma once
// The shared-asset types of the ad placements. The app calls Register once at
// start-up, tests too; calling it again is harmless.
class SharedAssetFactory;

class ServicesSharedAssets {
public:
    static void Register(SharedAssetFactory& factory);
};
