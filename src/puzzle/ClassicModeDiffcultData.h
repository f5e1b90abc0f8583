#pragma once
// One difficulty of the classic mode: its index, the channel that starts a
// game of it and its localized name.
#include <string>

#include "shared/IVariable.h"

class GameEventObjectDataTypeSO;

struct ClassicModeDiffcultData {
    int diffcultIndex = 0;
    GameEventObjectDataTypeSO* evtPlaySudokuGame = nullptr;
    IVariable<std::string>* modeDiffcultLocalized = nullptr;

    // The localized name, or "" when the entry has no name holder.
    std::string LocalizedName() const {
        return modeDiffcultLocalized ? modeDiffcultLocalized->GetValue() : "";
    }
};
