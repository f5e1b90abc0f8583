#pragma once
// The difficulties the classic mode offers, in difficulty order: the items of
// the difficulty list and the lookup of a difficulty's name. Asset file:
//   {"type": "ClassicModeDifficultDataContainerSO",
//    "classicModeDiffcultDatas": [{"diffcultIndex": 0,
//        "evtPlaySudokuGame": "SharedAsset/events/...",
//        "modeDiffcultLocalized": "Localization/strings/difficulty_easy"}, ...]}
// A name under "Localization/strings/" is the localized string of that key;
// any other path names a string holder asset.
// The referenced assets are looked up on first use, so the container can be
// made before them.
#include <any>
#include <string>
#include <vector>

#include "puzzle/ClassicModeDiffcultData.h"
#include "shared/ExtendedSharedAsset.h"
#include "util/ISearch.h"

class ClassicModeDifficultDataContainerSO : public ExtendedSharedAsset,
                                            public ISearch<int, ClassicModeDiffcultData*> {
public:
    static constexpr const char* PATH =
        "SharedAsset/variables/Game_Modes/var_classic_mode_difficult_data_container";

    static constexpr const char* TYPE_NAME = "ClassicModeDifficultDataContainerSO";

    std::vector<ClassicModeDiffcultData> classicModeDiffcultDatas;
    // The same entries as ClassicModeDiffcultData*, for the scrolling list.
    std::vector<std::any> scrollItems;

    const std::vector<std::any>& GetItems();
    // The entry at list position difficultIndex; nullptr when there is none.
    ClassicModeDiffcultData* Search(int difficultIndex) override;

    void Configure(const nlohmann::ordered_json& config) override;

private:
    struct EntryPaths {
        std::string evtPlaySudokuGame;
        std::string modeDiffcultLocalized;
    };
    void ResolveReferences();

    std::vector<EntryPaths> entryPaths;
    bool referencesResolved = false;
};
