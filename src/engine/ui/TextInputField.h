#pragma once
// A one-line text field: a tap gives it the text focus (the backend then
// opens the platform's text input, on a phone its keyboard), typed UTF-8 goes
// in at the cursor, Backspace/Delete/Left/Right/Home/End edit, Enter or a tap
// elsewhere ends the editing. Lengths and the cursor count characters (code
// points), never bytes, so "Алексей" is 7 long. Invalid UTF-8 in typed text
// is dropped.
//
//   auto& field = TextInputField::Build(parent, "name_input", fontSize);
//   field.characterLimit = 20;   // typing stops there; 0: no limit
//   field.SetText("User1234");
//   field.onEndEdit.Bind([&](const std::string& text) { ... });
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/SceneHook.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/ITextInputHandler.h"

namespace engine {

class Image;
class Label;

class TextInputField : public Component, public IPointerClickHandler, public ITextInputHandler {
public:
    int characterLimit = 0;
    Label* textComponent = nullptr;
    Image* caret = nullptr;
    SceneHook<const std::string&> onValueChanged;
    SceneHook<const std::string&> onEndEdit;

    const std::string& Text() const { return text; }
    void SetText(std::string value);
    int Length() const;  // characters
    int Cursor() const { return cursor; }
    void SetCursor(int position);
    bool IsFocused() const { return focused; }
    void Focus();
    void Unfocus();

    // Length in characters of UTF-8 text (invalid bytes are not counted).
    static int CharacterCount(std::string_view utf8);

    void OnPointerClick(const PointerEventData& event) override;
    void OnTextInput(std::string_view utf8) override;
    void OnEditKey(BackendEvent::Key key) override;
    void OnFocusLost() override;
    SceneObject& FocusObject() override { return Object(); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Insert(std::string_view utf8);
    void EraseAt(int position);
    std::size_t ByteOffset(int position) const;
    void Refresh();
    void Changed();

    std::string text;
    int cursor = 0;
    bool focused = false;
};

}  // namespace engine
