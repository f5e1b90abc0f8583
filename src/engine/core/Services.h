#pragma once
// Where components find the engine's services. The app (or a test) installs
// them before it builds the scene; each falls back to a safe default.
namespace engine {

class IClock;
class IPreferenceStore;
class Resources;

class Services {
public:
    static IClock& Clock();
    static void SetClock(IClock* clock);  // nullptr: the system clock

    static IPreferenceStore& Preferences();
    static void SetPreferences(IPreferenceStore* store);  // nullptr: a process-wide in-memory store

    static Resources& Assets();
    static void SetAssets(Resources* resources);  // nullptr: Resources::DefaultRoot()
};

}  // namespace engine
