#pragma once
// The player's identity, stored as JSON in a persisted string. A first start
// gets "User" and four digits; every change is saved at once and announced
// on evtUserChangeInfo (with the UserData), which the identity views follow.
//
//   auto* me = SearchDataFromResourcesFolder::Get<MyUserDataSO>(ResourcesPathProgression::MY_USER_DATA);
//   UserData data = me->GetValue(); data.avatarIndex = 3; me->SetValue(data);
//
// Asset file: {"type": "MyUserDataSO", "numRndLength": 4, "avatarCount": 12,
//   "storedAccountData": "SharedAsset/variables/...", "evtUserChangeInfo": "SharedAsset/events/..."}
#include <string>

#include "progression/UserData.h"
#include "shared/ExtendedSharedAsset.h"
#include "shared/IGameEvent.h"
#include "shared/ISaveAndLoadData.h"
#include "shared/IVariable.h"

#include <any>

class MyUserDataSO : public ExtendedSharedAsset, public IVariable<UserData> {
public:
    static constexpr const char* TYPE_NAME = "MyUserDataSO";

    int numRndLength = 4;
    int avatarCount = 12;
    IGameEvent<std::any>* evtUserChangeInfo = nullptr;
    ISaveAndLoadData<std::string>* storedAccountData = nullptr;
    UserData userData;

    void StartScreen() override { Load(); }
    // Reads the stored identity: a new one when there is none; a record that
    // cannot be read keeps what it can, and a bad avatar index becomes 0.
    void Load();
    UserData GetValue() const override { return userData; }
    void SetValue(UserData value) override;
    std::string RegisterRndName() const;
    bool IsLoaded() const { return loaded; }

    void Configure(const nlohmann::ordered_json& config) override;

private:
    UserData ReadStored() const;
    std::string storedPath;
    std::string eventPath;
    bool loaded = false;
};
