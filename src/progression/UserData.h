#pragma once
// A public identity: the player's own, and the duel opponent's. email,
// avatarUrl and facebookId are kept for later and must survive every load
// and save unchanged.
#include <string>

#include "engine/storage/JsonRecord.h"

struct UserData {
    std::string nameDisplay;
    std::string email;
    std::string avatarUrl;
    int avatarIndex = 0;
    std::string facebookId;

    static UserData ForName(std::string name) {
        UserData data;
        data.nameDisplay = std::move(name);
        return data;
    }
    bool operator==(const UserData&) const = default;
};

SUDOKU_JSON_RECORD(UserData, nameDisplay, email, avatarUrl, avatarIndex, facebookId)
