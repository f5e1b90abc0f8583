#pragma once
// The shared-asset types of the statistics (the popup's tabs). The app calls
// Register once at start-up, tests too; calling it again is harmless.
class SharedAssetFactory;

class StatisticsSharedAssets {
public:
    static void Register(SharedAssetFactory& factory);
};
