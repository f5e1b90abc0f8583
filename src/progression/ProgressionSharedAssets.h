#pragma once
// The shared-asset types of the resources (the registry, the reward lists).
// The app calls Register once at start-up, tests too; calling it again is
// harmless.
class SharedAssetFactory;

class ProgressionSharedAssets {
public:
    static void Register(SharedAssetFactory& factory);
};
