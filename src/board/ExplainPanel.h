#pragma once
// The card of an explained step, over the tools and the number pad so the board above
// stays in full view with its marks: the technique's name, a close key, the text of the
// stage, and one full-width pill that leads on ("Why?", then "Apply"). Its texts are
// string holders (ExplainText), so they follow a language change while it is open.
#include "engine/core/Component.h"
#include "shared/IVariable.h"

#include <string>

namespace engine {
class Button;
class Label;
class SceneObject;
}  // namespace engine
class LocalizedText;

class ExplainPanel : public engine::Component {
public:
    static constexpr float LEFT = 36.0f;
    static constexpr float TOP = 1362.0f;
    static constexpr float WIDTH = 1008.0f;
    static constexpr float HEIGHT = 474.0f;

    engine::Label* title = nullptr;
    engine::Label* body = nullptr;
    engine::Label* nextLabel = nullptr;
    engine::Button* next = nullptr;
    engine::Button* close = nullptr;

    // Builds the hidden card under `screen` (the game screen).
    static ExplainPanel& Build(engine::SceneObject& screen);
    // Shows the card with these holders; the pill's caption is a word-table key.
    void Show(IVariable<std::string>& titleText, IVariable<std::string>& bodyText, const char* nextKey);
    void Hide();
    bool IsShown() const;

private:
    LocalizedText* titleLocalized = nullptr;
    LocalizedText* bodyLocalized = nullptr;
    LocalizedText* nextLocalized = nullptr;
};
