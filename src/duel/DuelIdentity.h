#pragma once
// What the duel shows of a side: the name, the avatar and the player level.
// The bot's is drawn for every duel; the player's comes from the profile.
#include <string>

#include <nlohmann/json.hpp>

struct DuelIdentity {
    std::string nameDisplay;
    int avatarIndex = 0;
    int level = 1;

    nlohmann::ordered_json ToState() const {
        return {{"name", nameDisplay}, {"avatar", avatarIndex}, {"level", level}};
    }
};
