/*
 * Ties the puzzle's asset classes to the type names used in their asset files, so that the factory
 * can make them by name.
 */
#include "puzzle/PuzzleSharedAssets.h"

#include "puzzle/ClassicModeDifficultDataContainerSO.h"
#include "puzzle/GetTextAssetsFromResource.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/SharedAssetFactory.h"

void PuzzleSharedAssets::Register(SharedAssetFactory& factory) {
    factory.Register<SudokuLevelDataSO>(SudokuLevelDataSO::TYPE_NAME);
    factory.Register<GetTextAssetsFromResource>(GetTextAssetsFromResource::TYPE_NAME);
    factory.Register<ClassicModeDifficultDataContainerSO>(ClassicModeDifficultDataContainerSO::TYPE_NAME);
}
