#pragma once
// Maps the "type" of a shared asset's data file to a creator. The shared and
// util types are registered when the factory is first used; every other
// subsystem registers its own types with one explicit call at start-up (and
// in its tests), for example
//
//   void RegisterPuzzleSharedAssets(SharedAssetFactory& factory) {
//       factory.Register<SudokuLevelDataSO>(SudokuLevelDataSO::TYPE_NAME);
//   }
//   RegisterPuzzleSharedAssets(SharedAssetFactory::Instance());
//
// No static-initialiser self-registration: a static library drops objects
// nothing refers to, and their registrations with them.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shared/ExtendedSharedAsset.h"

class SharedAssetFactory {
public:
    using Creator = std::function<std::unique_ptr<ExtendedSharedAsset>()>;

    static SharedAssetFactory& Instance();

    // False, with a warning, when the name is taken (the first creator stays):
    // calling a subsystem's registration twice is harmless.
    bool Register(std::string_view typeName, Creator creator);
    template <class T>
    bool Register(std::string_view typeName) {
        return Register(typeName, [] { return std::unique_ptr<ExtendedSharedAsset>(std::make_unique<T>()); });
    }

    bool IsRegistered(std::string_view typeName) const;
    std::vector<std::string> TypeNames() const;

    // A new, unconfigured asset of the type; nullptr when it is unknown.
    std::unique_ptr<ExtendedSharedAsset> Create(std::string_view typeName) const;

private:
    SharedAssetFactory();
    void RegisterBuiltInTypes();

    std::map<std::string, Creator, std::less<>> creators;
};
