/*
 * Ties each mode name to its build and request functions. PlaySceneBuilder walks the table in
 * order, so the order here is also the build order.
 */
#include "play/PlayModeList.h"

#include "duel/BattleDuelMode.h"
#include "play/DailyGameMode.h"
#include "play/ExploreGameMode.h"
#include "play/JourneyGameMode.h"
#include "play/NormalGameMode.h"

const std::vector<PlayModeEntry>& PlayModeList::All() {
    // A local static is created on the first call and then kept, so the returned reference stays
    // valid.
    static const std::vector<PlayModeEntry> modes{
        {GameModeName::Normal, &NormalGameMode::Build, &NormalGameMode::Request},
        {GameModeName::Battle, &BattleDuelMode::Build, &BattleDuelMode::Request},
        {GameModeName::Explore, &ExploreGameMode::Build, &ExploreGameMode::Request},
        {GameModeName::Journey, &JourneyGameMode::Build, &JourneyGameMode::Request},
        {GameModeName::Daily, &DailyGameMode::Build, &DailyGameMode::Request},
    };
    return modes;
}
