#include "play/PlayModeList.h"

#include "play/DailyGameMode.h"
#include "play/ExploreGameMode.h"
#include "play/NormalGameMode.h"

const std::vector<PlayModeEntry>& PlayModeList::All() {
    static const std::vector<PlayModeEntry> modes{
        {GameModeName::Normal, &NormalGameMode::Build, &NormalGameMode::Request},
        {GameModeName::Explore, &ExploreGameMode::Build, &ExploreGameMode::Request},
        {GameModeName::Daily, &DailyGameMode::Build, &DailyGameMode::Request},
    };
    return modes;
}
