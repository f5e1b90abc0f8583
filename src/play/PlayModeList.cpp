#include "play/PlayModeList.h"

#include "play/NormalGameMode.h"

const std::vector<PlayModeEntry>& PlayModeList::All() {
    static const std::vector<PlayModeEntry> modes{
        {GameModeName::Normal, &NormalGameMode::Build, &NormalGameMode::Request},
    };
    return modes;
}
