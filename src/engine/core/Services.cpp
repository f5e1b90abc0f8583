/*
 * Holds one replaceable pointer per service and answers with a lazily built fallback while that
 * pointer is null. The choice is made on each call, so a newly installed service is seen by the
 * next caller, while references handed out earlier still point to the previous one.
 */
#include "engine/core/Services.h"

#include "engine/core/Clock.h"
#include "engine/core/Resources.h"
#include "engine/storage/IPreferenceStore.h"
#include "engine/storage/MemoryPreferenceStore.h"

namespace engine {

namespace {

// Not owned: whoever installs a service keeps it alive until it is replaced or reset to nullptr.
IClock* installedClock = nullptr;
IPreferenceStore* installedPreferences = nullptr;
Resources* installedAssets = nullptr;

// The fallbacks live as long as the process: components may still read
// them from static destructors on the way out.
IClock& DefaultClock() {
    static SystemClock* clock = new SystemClock();
    return *clock;
}

IPreferenceStore& DefaultPreferences() {
    static MemoryPreferenceStore* store = new MemoryPreferenceStore();
    return *store;
}

Resources& DefaultAssets() {
    // DefaultRoot is asked only if assets are requested while none are installed.
    static Resources* assets = new Resources(Resources::DefaultRoot());
    return *assets;
}

}  // namespace

IClock& Services::Clock() {
    return installedClock ? *installedClock : DefaultClock();
}

void Services::SetClock(IClock* clock) {
    installedClock = clock;
}

IPreferenceStore& Services::Preferences() {
    return installedPreferences ? *installedPreferences : DefaultPreferences();
}

void Services::SetPreferences(IPreferenceStore* store) {
    installedPreferences = store;
}

Resources& Services::Assets() {
    return installedAssets ? *installedAssets : DefaultAssets();
}

void Services::SetAssets(Resources* resources) {
    installedAssets = resources;
}

}  // namespace engine
