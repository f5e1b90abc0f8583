#pragma once
// The duel screen ("versus"): both sides' cards with levels, medals and
// win/loss figures, the duel's difficulty, a status line and the play
// button. The play button raises the duel's play request; while the search
// runs it is disabled and the opponent's card cycles through bots.
// Objects a script taps: versus/back_button, versus/play_button.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "ui/NavigationRefs.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
class DuelIdentityCard;
class UIScreen;
class LocalizedText;

class DuelScreenView : public engine::Component {
public:
    DuelIdentityCard* me = nullptr;
    DuelIdentityCard* opponent = nullptr;
    engine::Label* difficulty = nullptr;
    engine::Label* status = nullptr;
    engine::Button* playButton = nullptr;
    UIScreen* screen = nullptr;

    static DuelScreenView& Build(engine::SceneObject& parent, const NavigationRefs& nav);

    // The status line shows the text of a word-table key; "" leaves it empty.
    void ShowStatus(const char* key);
    void ShowDifficultyName(const std::string& name);
    void SetSearching(bool searching);

private:
    LocalizedText* statusText = nullptr;
};
