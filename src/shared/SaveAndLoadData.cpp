/*
 * Forwards typed reads and writes to the preference store and, for the ToCloud variants, also
 * notifies the live scene component. The static calls work without that component; only the
 * notification is then dropped. Booleans have no storage form of their own and travel as the ints
 * 1 and 0.
 */
#include "shared/SaveAndLoadData.h"

#include "engine/core/Logger.h"
#include "engine/core/Services.h"
#include "engine/storage/IPreferenceStore.h"
#include "shared/BoxedValues.h"
#include "shared/LogColors.h"
#include "util/StringUtility.h"

SaveAndLoadData* SaveAndLoadData::instance = nullptr;

void SaveAndLoadData::Awake() {
    instance = this;
}

void SaveAndLoadData::OnDestroy() {
    // A component that awoke later has taken over the pointer; destroying the older one must not
    // clear it.
    if (instance == this) instance = nullptr;
}

SaveAndLoadData::~SaveAndLoadData() {
    // Repeats the check for a component freed without OnDestroy, which would otherwise leave a
    // dangling pointer for the ToCloud methods.
    if (instance == this) instance = nullptr;
}

void SaveAndLoadData::SaveInt(std::string_view key, int value) {
    engine::Services::Preferences().SetInt(key, value);
}

int SaveAndLoadData::GetInt(std::string_view key, int defaultValue) {
    return engine::Services::Preferences().GetInt(key, defaultValue);
}

void SaveAndLoadData::SaveFloat(std::string_view key, float value) {
    engine::Services::Preferences().SetFloat(key, value);
}

float SaveAndLoadData::GetFloat(std::string_view key, float defaultValue) {
    return engine::Services::Preferences().GetFloat(key, defaultValue);
}

void SaveAndLoadData::SaveString(std::string_view key, std::string_view value) {
    engine::Services::Preferences().SetString(key, value);
}

std::string SaveAndLoadData::GetString(std::string_view key, const std::string& defaultValue) {
    return engine::Services::Preferences().GetString(key, defaultValue);
}

void SaveAndLoadData::SetBool(std::string_view key, bool value) {
    SaveInt(key, value ? 1 : 0);
}

bool SaveAndLoadData::GetBool(std::string_view key, bool defaultValue) {
    // Any positive stored int reads as true: 1 and 2 give true, 0 and -1 give false. The default
    // goes through the same conversion, so true becomes 1 and comes back as true.
    return GetInt(key, defaultValue ? 1 : 0) > 0;
}

bool SaveAndLoadData::HasKey(std::string_view key) {
    return engine::Services::Preferences().HasKey(key);
}

void SaveAndLoadData::DeleteKey(std::string_view key) {
    engine::Services::Preferences().DeleteKey(key);
}

void SaveAndLoadData::SaveIntToCloud(std::string_view key, int value) {
    engine::Logger::Info(StringUtility::ColorText(
        StringUtility::CreateStringWithParams("[Set Int] ", key, "__", value), LogColors::CYAN));
    SaveInt(key, value);
    // Runs after the store is written, so a listener that reads the key back finds the new value.
    // The key is copied into a string because the view may not outlive the call.
    if (instance) instance->onSaveIntExtendedEvent.Invoke(BoxedValues{std::string(key), value});
}

void SaveAndLoadData::SaveFloatToCloud(std::string_view key, float value) {
    SaveFloat(key, value);
    if (instance) instance->onSaveFloatExtendedEvent.Invoke(BoxedValues{std::string(key), value});
}

void SaveAndLoadData::SaveStringToCloud(std::string_view key, std::string_view value) {
    SaveString(key, value);
    if (instance)
        instance->onSaveStringExtendedEvent.Invoke(BoxedValues{std::string(key), std::string(value)});
}

void SaveAndLoadData::SetBoolToCloud(std::string_view key, bool value) {
    // Goes through the int variant, so listeners get the int 1 or 0 on the int event, and the log
    // line shows that number too.
    SaveIntToCloud(key, value ? 1 : 0);
}
