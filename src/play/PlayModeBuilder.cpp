/*
 * Delivers a play payload to the channel at a path and returns false when the channel is missing
 * or has no listener.
 */
#include "play/PlayModeBuilder.h"

#include "shared/GameEventObjectDataTypeSO.h"
#include "shared/SearchDataFromResourcesFolder.h"

bool PlayModeBuilder::RaisePlayRequest(const char* channelPath, const PlayPayload& payload) {
    auto* channel = SearchDataFromResourcesFolder::Get<GameEventObjectDataTypeSO>(channelPath);
    if (!channel || channel->ListenerCount() == 0) return false;
    channel->Raise(payload.ToAny());
    return true;
}
