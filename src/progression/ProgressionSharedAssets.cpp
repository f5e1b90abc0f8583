#include "progression/ProgressionSharedAssets.h"

#include "progression/ResourceDataContainerSO.h"
#include "progression/ResourceFactory.h"
#include "shared/SharedAssetFactory.h"

void ProgressionSharedAssets::Register(SharedAssetFactory& factory) {
    if (!factory.IsRegistered(ResourceFactory::TYPE_NAME))
        factory.Register<ResourceFactory>(ResourceFactory::TYPE_NAME);
    if (!factory.IsRegistered(ResourceDataContainerSO::TYPE_NAME))
        factory.Register<ResourceDataContainerSO>(ResourceDataContainerSO::TYPE_NAME);
}
