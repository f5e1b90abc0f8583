/*
 * Keeps the player's identity valid, saved and announced. Load finds the two shared objects from
 * their configured paths and passes what ReadStored returns to SetValue, so an identity is written
 * back and announced on every load, even when nothing changed. Configure only notes the paths, so
 * it has to run before Load. Without a store the identity lives in memory alone.
 */
#include "progression/MyUserDataSO.h"

#include "engine/core/Logger.h"
#include "engine/core/Random.h"
#include "shared/GameEventObjectDataTypeSO.h"
#include "shared/LogColors.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "shared/SharedAssetConfig.h"
#include "shared/StringVariableSaveAndLoadData.h"
#include "util/StringUtility.h"

// Draws 3, 0, 8 and 1 give "User3081". Nothing checks whether the name is already taken, and a
// length of 0 gives plain "User".
std::string MyUserDataSO::RegisterRndName() const {
    std::string generated = "User";
    // Digits 0 to 8: the draw is [0, 9), as it always has been.
    for (int i = 0; i < numRndLength; ++i)
        generated += static_cast<char>('0' + engine::Random::Global().Range(0, 9));
    return generated;
}

void MyUserDataSO::Load() {
    // A pointer that is already set is kept, so a later Load does not search again and a store
    // handed in beforehand wins over the path.
    if (!storedAccountData && !storedPath.empty())
        storedAccountData = SearchDataFromResourcesFolder::Get<StringVariableSaveAndLoadData>(storedPath);
    if (!evtUserChangeInfo && !eventPath.empty())
        evtUserChangeInfo = SearchDataFromResourcesFolder::Get<GameEventObjectDataTypeSO>(eventPath);
    if (storedAccountData) storedAccountData->Load();
    // Set before SetValue, so a listener of the announcement already finds IsLoaded() true.
    loaded = true;
    SetValue(ReadStored());
}

UserData MyUserDataSO::ReadStored() const {
    const std::string text = storedAccountData ? storedAccountData->GetValue() : std::string();
    if (text.empty()) return UserData::ForName(RegisterRndName());
    UserData data;
    // Text that does not parse costs the whole record; a readable one loses only the field that
    // fails a check below.
    if (!engine::FromJsonText(text, data, "the stored identity")) {
        engine::Logger::Warning(StringUtility::ColorText(
            "[Profile] The stored identity cannot be read; a new one is made.", LogColors::ORANGE));
        return UserData::ForName(RegisterRndName());
    }
    if (data.nameDisplay.empty()) {
        data.nameDisplay = RegisterRndName();
        engine::Logger::Warning(StringUtility::ColorText(
            StringUtility::CreateStringWithParams("[Profile] The stored identity has no name; it is now ",
                                                  data.nameDisplay, "."),
            LogColors::ORANGE));
    }
    // With 12 avatars the indexes 0 to 11 pass and 12 falls back to 0. The warning is built before
    // the reset so that it names the bad index.
    if (data.avatarIndex < 0 || data.avatarIndex >= avatarCount) {
        engine::Logger::Warning(StringUtility::ColorText(
            StringUtility::CreateStringWithParams("[Profile] The stored avatar ", data.avatarIndex,
                                                  " is not one of the ", avatarCount, "; avatar 0 is shown."),
            LogColors::ORANGE));
        data.avatarIndex = 0;
    }
    return data;
}

// Member first, then store, then event: a listener that calls GetValue gets the identity it was
// just told about.
void MyUserDataSO::SetValue(UserData value) {
    userData = std::move(value);
    if (storedAccountData) storedAccountData->Save(engine::ToJsonText(userData));
    if (evtUserChangeInfo) evtUserChangeInfo->Raise(std::any(userData));
}

void MyUserDataSO::Configure(const nlohmann::ordered_json& config) {
    SharedAssetConfig reader(*this, config);
    reader.Read("numRndLength", numRndLength);
    reader.Read("avatarCount", avatarCount);
    reader.Read("storedAccountData", storedPath);
    reader.Read("evtUserChangeInfo", eventPath);
}
