#pragma once
// The cached lookup of shared assets by resource path. Components look up
// their assets when they are created:
//
//   auto* limit = SearchDataFromResourcesFolder::Get<IntVariableSaveAndLoadData>(
//       ResourcesPathGame::MISTAKES_LIMIT_NUMBER_SAVE_AND_LOAD_DATA);
//   if (!limit) return;  // already logged; this component stays idle
//
// Failure never throws (no exceptions cross the frame loop): a path without a
// data file logs the error "Resource <path> not found." and gives nullptr; an
// asset of another type than asked logs an error naming both and gives
// nullptr. Interfaces work as T too (IVariable<int>, IGameEvent<int>...).
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Logger.h"
#include "shared/ExtendedSharedAsset.h"
#include "shared/SharedAssetLibrary.h"
#include "shared/SingletonComponent.h"
#include "shared/TypeNames.h"

class SearchDataFromResourcesFolder : public SingletonComponent<SearchDataFromResourcesFolder> {
public:
    // Resource path -> loaded asset; the assets belong to SharedAssetLibrary.
    std::map<std::string, ExtendedSharedAsset*, std::less<>> resources;

    template <class T>
    T* GetData(std::string_view resourcePath) {
        DropStaleCache();
        auto found = resources.find(resourcePath);
        if (found == resources.end()) {
            if (!LoadData(resourcePath)) return nullptr;
            found = resources.find(resourcePath);
        }
        return Cast<T>(found->second, resourcePath);
    }

    // Loads the asset into `resources`; false after logging "Resource <path> not found.".
    bool LoadData(std::string_view resourcePath);

    // The scene's instance's GetData; when the scene has no instance (a unit
    // test of one component) the library is asked directly, with the same
    // failure messages.
    template <class T>
    static T* Get(std::string_view resourcePath) {
        if (auto* search = InstanceOrNull()) return search->template GetData<T>(resourcePath);
        ExtendedSharedAsset* asset = SharedAssetLibrary::Instance().Load(resourcePath);
        if (!asset) {
            LogNotFound(resourcePath);
            return nullptr;
        }
        return Cast<T>(asset, resourcePath);
    }

    static void LogNotFound(std::string_view resourcePath);

private:
    template <class T>
    static T* Cast(ExtendedSharedAsset* asset, std::string_view resourcePath) {
        if (auto* typed = dynamic_cast<T*>(asset)) return typed;
        engine::Logger::Error("Resource ", resourcePath, " is a ", asset->TypeName(), ", not a ",
                              ReadableTypeName(typeid(T)), ".");
        return nullptr;
    }
    void DropStaleCache();

    std::uint64_t generation = 0;
};
