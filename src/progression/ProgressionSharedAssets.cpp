/*
 * Teaches the shared-asset factory the progression types, each under its TYPE_NAME, the name an
 * asset file gives as its "type".
 */
#include "progression/ProgressionSharedAssets.h"

#include "progression/BenefitUserLevelUpDataContainerSO.h"
#include "progression/BenefitUserLevelUpDataSO.h"
#include "progression/MyUserDataSO.h"
#include "progression/ResourceDataContainerSO.h"
#include "progression/UnlockedDataContainer.h"
#include "progression/ResourceFactory.h"
#include "shared/SharedAssetFactory.h"

void ProgressionSharedAssets::Register(SharedAssetFactory& factory) {
    // Each type is checked on its own, so one that is already registered is kept while the others
    // are still added. A new asset type needs its own check and Register call here; otherwise the
    // factory does not learn it from this method.
    if (!factory.IsRegistered(ResourceFactory::TYPE_NAME))
        factory.Register<ResourceFactory>(ResourceFactory::TYPE_NAME);
    if (!factory.IsRegistered(ResourceDataContainerSO::TYPE_NAME))
        factory.Register<ResourceDataContainerSO>(ResourceDataContainerSO::TYPE_NAME);
    if (!factory.IsRegistered(BenefitUserLevelUpDataContainerSO::TYPE_NAME))
        factory.Register<BenefitUserLevelUpDataContainerSO>(BenefitUserLevelUpDataContainerSO::TYPE_NAME);
    if (!factory.IsRegistered(BenefitUserLevelUpDataSO::TYPE_NAME))
        factory.Register<BenefitUserLevelUpDataSO>(BenefitUserLevelUpDataSO::TYPE_NAME);
    if (!factory.IsRegistered(UnlockedDataContainer::TYPE_NAME))
        factory.Register<UnlockedDataContainer>(UnlockedDataContainer::TYPE_NAME);
    if (!factory.IsRegistered(MyUserDataSO::TYPE_NAME)) factory.Register<MyUserDataSO>(MyUserDataSO::TYPE_NAME);
}
