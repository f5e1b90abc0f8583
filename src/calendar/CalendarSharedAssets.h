#pragma once
// Registers the calendar's shared asset types (month store, name lookups).
class SharedAssetFactory;

class CalendarSharedAssets {
public:
    static void Register(SharedAssetFactory& factory);
};
