/*
 * Finds a colour holder by role path and starts it if needed. Nothing is cached here, so callers
 * that ask again on every update follow theme changes.
 */
#include "ui/ThemeColors.h"

#include "shared/SearchDataFromResourcesFolder.h"
#include "ui/GetColorFromChangeValueSetting.h"

GetColorFromChangeValueSetting* ThemeColors::Get(std::string_view role) {
    auto* holder = SearchDataFromResourcesFolder::Get<GetColorFromChangeValueSetting>(
        std::string(PATH_PREFIX) + std::string(role));
    // Roles are loaded on demand, after the lifecycle runner's first frame.
    if (holder && !holder->IsStarted()) holder->StartScreen();
    return holder;
}

engine::Color ThemeColors::Current(std::string_view role) {
    auto* holder = Get(role);
    return holder ? holder->GetValue() : engine::Color::FromHex("");
}
