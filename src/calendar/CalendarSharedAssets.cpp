/*
 * Adds the calendar's asset types to the factory under their TYPE_NAME, skipping names it already
 * knows, so a repeated call or an earlier registration leaves the existing entry in place.
 */
#include "calendar/CalendarSharedAssets.h"

#include "calendar/DailyChallengeSO.h"
#include "calendar/MonthDataContainerSO.h"
#include "calendar/SearchStringSO.h"
#include "shared/SharedAssetFactory.h"

void CalendarSharedAssets::Register(SharedAssetFactory& factory) {
    if (!factory.IsRegistered(MonthDataContainerSO::TYPE_NAME))
        factory.Register<MonthDataContainerSO>(MonthDataContainerSO::TYPE_NAME);
    if (!factory.IsRegistered(DailyChallengeSO::TYPE_NAME))
        factory.Register<DailyChallengeSO>(DailyChallengeSO::TYPE_NAME);
    if (!factory.IsRegistered(SearchStringSO::TYPE_NAME))
        factory.Register<SearchStringSO>(SearchStringSO::TYPE_NAME);
}
