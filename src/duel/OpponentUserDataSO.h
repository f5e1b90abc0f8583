#pragma once
// The bot's identity: a name drawn from a list and an avatar drawn from a
// range. Reading gives the current bot; CreateBotAccount draws a new one.
#include <string>
#include <vector>

#include "duel/DuelIdentity.h"
#include "util/RandomIntValue.h"

class OpponentUserDataSO {
public:
    RandomIntValue avatarsIndexRnd;
    // Must hold at least one name; an empty list keeps the current bot.
    std::vector<std::string> opponentNames;
    DuelIdentity userData;

    const DuelIdentity& GetValue() const { return userData; }
    // Writing ignores the value and draws a new bot.
    void SetValue(const DuelIdentity&) { CreateBotAccount(); }
    const DuelIdentity& CreateBotAccount();
};
