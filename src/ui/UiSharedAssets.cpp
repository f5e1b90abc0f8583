/*
 * Registers each asset class under its own TYPE_NAME, among them CSVParse from the puzzle code; a
 * new asset class used by the screens needs its line here too.
 */
#include "ui/UiSharedAssets.h"

#include "puzzle/CSVParse.h"
#include "shared/SharedAssetFactory.h"
#include "ui/GetColorFromChangeValueSetting.h"
#include "ui/LocalizedWordsSO.h"
#include "ui/StringLocalizedVariable.h"

void UiSharedAssets::Register(SharedAssetFactory& factory) {
    factory.Register<CSVParse>(CSVParse::TYPE_NAME);
    factory.Register<LocalizedWordsSO>(LocalizedWordsSO::TYPE_NAME);
    factory.Register<StringLocalizedVariable>(StringLocalizedVariable::TYPE_NAME);
    factory.Register<GetColorFromChangeValueSetting>(GetColorFromChangeValueSetting::TYPE_NAME);
}
