/*
 * Waits DELAY_LOAD after Start, then has each non-null placement load its content with this
 * component as host.
 */
#include "services/VideoAdsInitializedStartGame.h"

#include "play/Timer.h"
#include "services/VideoAdsSetting.h"

void VideoAdsInitializedStartGame::Start() {
    Timer::Schedule(this, DELAY_LOAD, [this] {
        for (VideoAdsSetting* placement : videoAdsSettings)
            if (placement) placement->LoadContent(this);
    });
}
