#pragma once
// The shared-asset types of the screens, localization and themes. The app
// calls Register once at start-up, tests before they load such assets.
class SharedAssetFactory;

class UiSharedAssets {
public:
    static void Register(SharedAssetFactory& factory);
};
