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
    static constexpr float PADDING = 48.0f;
    static constexpr float CLOSE_SIZE = 96.0f;
    static constexpr float PILL_HEIGHT = 120.0f;
    static constexpr float TITLE_TOP = 24.0f;
    static constexpr float TITLE_HEIGHT = 84.0f;
    // The text of a stage: at most four lines of the smallest size a label may take.
    static constexpr float BODY_TOP = TITLE_TOP + TITLE_HEIGHT + 12.0f;
    static constexpr float BODY_WIDTH = WIDTH - 2 * PADDING;
    static constexpr float BODY_HEIGHT = HEIGHT - BODY_TOP - PILL_HEIGHT - 60.0f;
    static constexpr float BODY_SIZE = 42.0f;
    static constexpr float TITLE_SIZE = 56.0f;
    static constexpr float MIN_TEXT_SIZE = 32.0f;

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
