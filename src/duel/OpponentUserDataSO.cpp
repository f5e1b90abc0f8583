/*
 * Builds a complete new bot before it replaces the stored identity in one assignment, so an empty
 * name list leaves the old one whole.
 */
#include "duel/OpponentUserDataSO.h"

#include "engine/core/Logger.h"
#include "util/RandomUtility.h"

const DuelIdentity& OpponentUserDataSO::CreateBotAccount() {
    if (opponentNames.empty()) {
        engine::Logger::Error("[Duel] The opponent name list is empty; the bot keeps its name");
        return userData;
    }
    const int index = RandomUtility::RandomInteger(0, static_cast<int>(opponentNames.size()));
    DuelIdentity bot;
    bot.nameDisplay = opponentNames[static_cast<std::size_t>(index)];
    bot.avatarIndex = avatarsIndexRnd.GetValueRnd();
    // The level is carried over, since the assignment below replaces the whole identity.
    bot.level = userData.level;
    userData = bot;
    return userData;
}
