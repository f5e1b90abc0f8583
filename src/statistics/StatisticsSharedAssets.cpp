/*
 * Registers the StatisticsGameModes type under its TYPE_NAME, unless that name is taken already.
 */
#include "statistics/StatisticsSharedAssets.h"

#include "shared/SharedAssetFactory.h"
#include "statistics/StatisticsGameModes.h"

void StatisticsSharedAssets::Register(SharedAssetFactory& factory) {
    if (!factory.IsRegistered(StatisticsGameModes::TYPE_NAME))
        factory.Register<StatisticsGameModes>(StatisticsGameModes::TYPE_NAME);
}
