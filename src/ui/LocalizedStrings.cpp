/*
 * Looks a key's holder up in the shared library first; on a miss it makes one, registers it, wakes
 * it and fills it before handing it out.
 */
#include "ui/LocalizedStrings.h"

#include <memory>

#include "shared/SharedAssetLibrary.h"
#include "ui/StringLocalizedVariable.h"

StringLocalizedVariable& LocalizedStrings::Get(std::string_view key) {
    const std::string path = std::string(PATH_PREFIX) + std::string(key);
    SharedAssetLibrary& library = SharedAssetLibrary::Instance();
    if (auto* existing = dynamic_cast<StringLocalizedVariable*>(library.Find(path))) return *existing;

    auto created = std::make_unique<StringLocalizedVariable>();
    // Taken before the move below, which leaves the unique_ptr empty while the holder itself stays
    // in place.
    StringLocalizedVariable& variable = *created;
    variable.keyLocalized = std::string(key);
    library.Add(path, std::move(created), StringLocalizedVariable::TYPE_NAME);
    variable.AwakeScreen();
    variable.StartScreen();
    // Shown at once: a label made now must not be blank for its first frame.
    variable.RefreshNow();
    return variable;
}

std::string LocalizedStrings::Text(std::string_view key) {
    return Get(key).GetValue();
}
