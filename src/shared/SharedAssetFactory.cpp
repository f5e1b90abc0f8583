/*
 * Keeps a map from type name to creator function, which SharedAssetLibrary uses to turn the "type"
 * text of a data file into an object. The single instance registers the built-in types while it is
 * constructed, so they are present before any other caller can register or create. Creation only
 * constructs the object; the library then sets its identity and configures it.
 */
#include "shared/SharedAssetFactory.h"

#include "engine/core/Logger.h"
#include "shared/BoolVariable.h"
#include "shared/BoolVariableSaveAndLoadData.h"
#include "shared/FloatContainerSO.h"
#include "shared/FloatVariableSO.h"
#include "shared/FloatVariableSaveAndLoadData.h"
#include "shared/GameEventBoolDataTypeSO.h"
#include "shared/GameEventIntDataTypeSO.h"
#include "shared/GameEventObjectDataTypeSO.h"
#include "shared/GameEventStringDataTypeSO.h"
#include "shared/IntArraySO.h"
#include "shared/IntVariableSO.h"
#include "shared/IntVariableSaveAndLoadData.h"
#include "shared/StringVariableSO.h"
#include "shared/StringVariableSaveAndLoadData.h"
#include "util/SearchIntValueInRangeIntSO.h"
#include "util/SearchStringValueInRangeIntSO.h"

SharedAssetFactory& SharedAssetFactory::Instance() {
    static SharedAssetFactory factory;
    return factory;
}

// Since the built-in names are taken first, a later registration under one of them is refused and
// the built-in creator stays.
SharedAssetFactory::SharedAssetFactory() {
    RegisterBuiltInTypes();
}

void SharedAssetFactory::RegisterBuiltInTypes() {
    Register<IntVariableSO>(IntVariableSO::TYPE_NAME);
    Register<FloatVariableSO>(FloatVariableSO::TYPE_NAME);
    Register<StringVariableSO>(StringVariableSO::TYPE_NAME);
    Register<BoolVariable>(BoolVariable::TYPE_NAME);
    Register<IntArraySO>(IntArraySO::TYPE_NAME);
    Register<FloatContainerSO>(FloatContainerSO::TYPE_NAME);
    Register<IntVariableSaveAndLoadData>(IntVariableSaveAndLoadData::TYPE_NAME);
    Register<FloatVariableSaveAndLoadData>(FloatVariableSaveAndLoadData::TYPE_NAME);
    Register<StringVariableSaveAndLoadData>(StringVariableSaveAndLoadData::TYPE_NAME);
    Register<BoolVariableSaveAndLoadData>(BoolVariableSaveAndLoadData::TYPE_NAME);
    Register<GameEventBoolDataTypeSO>(GameEventBoolDataTypeSO::TYPE_NAME);
    Register<GameEventIntDataTypeSO>(GameEventIntDataTypeSO::TYPE_NAME);
    Register<GameEventStringDataTypeSO>(GameEventStringDataTypeSO::TYPE_NAME);
    Register<GameEventObjectDataTypeSO>(GameEventObjectDataTypeSO::TYPE_NAME);
    Register<SearchIntValueInRangeIntSO>(SearchIntValueInRangeIntSO::TYPE_NAME);
    Register<SearchStringValueInRangeIntSO>(SearchStringValueInRangeIntSO::TYPE_NAME);
}

bool SharedAssetFactory::Register(std::string_view typeName, Creator creator) {
    // Refusing an empty creator here lets Create call the stored function without a check; calling
    // an empty std::function would throw.
    if (typeName.empty() || !creator) {
        engine::Logger::Error("[SharedAssetFactory] Refused a registration without a type name or creator.");
        return false;
    }
    if (creators.find(typeName) != creators.end()) {
        engine::Logger::Warning("[SharedAssetFactory] Type ", typeName,
                                " is already registered; the first stays.");
        return false;
    }
    // The name is copied into an owned string, so the caller's view need not outlive the call.
    creators.emplace(std::string(typeName), std::move(creator));
    return true;
}

bool SharedAssetFactory::IsRegistered(std::string_view typeName) const {
    return creators.find(typeName) != creators.end();
}

std::vector<std::string> SharedAssetFactory::TypeNames() const {
    // The names come out sorted, because they follow the map's key order and not the order of
    // registration.
    std::vector<std::string> names;
    names.reserve(creators.size());
    for (const auto& [name, creator] : creators) names.push_back(name);
    return names;
}

// An unknown name is not logged here; SharedAssetLibrary::Load reports it together with the
// resource path. Each successful call runs the creator anew, and the caller owns the result.
std::unique_ptr<ExtendedSharedAsset> SharedAssetFactory::Create(std::string_view typeName) const {
    auto found = creators.find(typeName);
    if (found == creators.end()) return nullptr;
    return found->second();
}
