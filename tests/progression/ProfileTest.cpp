// The player's identity: the first start, stored identities that cannot be
// read, the fields kept for later, and the name bounds of the profile.
#include <gtest/gtest.h>

#include <regex>

#include "ProgressionTestSupport.h"
#include "engine/core/Scene.h"
#include "progression/MyUserDataSO.h"
#include "progression/ResourcesPathProgression.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "ui/ProfilePopup.h"

namespace {

using progressiontest::SessionFixture;

class Profile : public SessionFixture {
protected:
    // Calling Load on the shared asset again rereads the store, which lets one test go through
    // several stored texts. The result is a copy, so a later Load does not change it.
    UserData Load() {
        auto* me = SearchDataFromResourcesFolder::Get<MyUserDataSO>(ResourcesPathProgression::MY_USER_DATA);
        me->Load();
        return me->GetValue();
    }
    // Parses the stored text directly instead of asking the shared asset, so a comparison with
    // Load proves what was really saved.
    UserData Stored() {
        UserData data;
        engine::FromJsonText(store.GetString("my_user_data", ""), data);
        return data;
    }
};

TEST_F(Profile, AFirstStartNamesThePlayerAndStoresTheIdentityAtOnce) {
    const UserData me = Load();
    // The generated digits run from 0 to 8, so a 9 in the name fails the match.
    EXPECT_TRUE(std::regex_match(me.nameDisplay, std::regex("User[0-8]{4}"))) << me.nameDisplay;
    EXPECT_EQ(me.avatarIndex, 0);
    EXPECT_EQ(Stored(), me);
    // The whole text is compared, which fixes the key names, their order and the presence of the
    // unfilled fields. Renaming or reordering a field breaks this check.
    EXPECT_EQ(store.GetString("my_user_data", ""),
              "{\"nameDisplay\":\"" + me.nameDisplay +
                  "\",\"email\":\"\",\"avatarUrl\":\"\",\"avatarIndex\":0,\"facebookId\":\"\"}");
}

TEST_F(Profile, AStoredIdentityKeepsWhatCanBeRead) {
    struct Case {
        const char* stored;
        const char* name;  // "" for a new generated name
        int avatar;
        const char* email;
        const char* log;
    };
    // Each field is judged by itself: avatar 42 or the text "three" falls back to 0 while the name
    // beside it is kept. Only text that is not JSON at all costs the player the name, and a new
    // one is generated.
    const Case cases[] = {
        {R"({"nameDisplay":"Алексей","email":"a@b","avatarIndex":7,"facebookId":"x"})", "Алексей", 7, "a@b",
         ""},
        {R"({"nameDisplay":"Zoë","avatarIndex":42,"email":"kept"})", "Zoë", 0, "kept",
         "The stored avatar 42"},
        {R"({"nameDisplay":"Ann","avatarIndex":"three"})", "Ann", 0, "", ""},
        {"not json", "", 0, "", "The stored identity cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The log collects over the whole test, so it is emptied for each case; a line from an
        // earlier case could otherwise satisfy the check below.
        lines.clear();
        store.SetString("my_user_data", c.stored);
        const UserData me = Load();
        if (*c.name) {
            EXPECT_EQ(me.nameDisplay, c.name);
        } else {
            EXPECT_TRUE(std::regex_match(me.nameDisplay, std::regex("User[0-8]{4}")));
        }
        EXPECT_EQ(me.avatarIndex, c.avatar);
        EXPECT_EQ(me.email, c.email);
        if (*c.log) {
            EXPECT_TRUE(Logged(c.log));
        }
        // Repairs are written back too: after the case with avatar 42 the store holds 0.
        EXPECT_EQ(Stored(), me) << "saved back as read";
    }
}

TEST_F(Profile, NamesCountCharactersNotBytes) {
    auto& popup = scene->Root().AddChild("profile").AddComponent<ProfilePopup>();
    struct Case {
        const char* name;
        bool fits;
    };
    // The cases put the bounds at 3 and 11 characters, both included. "Ёж" is 2 letters in 4 bytes
    // and must fail, although a byte count would accept it; "Анастасия12" is 11 characters in 20
    // bytes and must pass, although a byte count would refuse it.
    for (const Case& c : {Case{"Al", false}, Case{"Bob", true}, Case{"Ёж", false}, Case{"Ежи", true},
                          Case{"Konstantinos", false}, Case{"Konstantino", true}, Case{"Анастасия12", true},
                          Case{"Александрина", false}, Case{"", false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(popup.CheckNameLengthBound(c.name), c.fits);
    }
}

}  // namespace
