/*
 * Keeps the text as UTF-8 bytes while the cursor counts code points; ByteOffset converts one to
 * the other. Typing and erasing go through Insert and EraseAt, which end in Changed: the label and
 * caret are refreshed first, then onValueChanged is raised. SetText and SetCursor only refresh.
 * Enter and disabling both lead through Unfocus, and onEndEdit is raised as the focus goes.
 */
#include "engine/ui/TextInputField.h"

#include <algorithm>

#include <utf8.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"

namespace engine {

int TextInputField::CharacterCount(std::string_view utf8) {
    try {
        std::string valid;
        utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(valid), 0xFFFD);
        return static_cast<int>(utf8::distance(valid.begin(), valid.end()));
    } catch (const utf8::exception&) {
        return 0;
    }
}

int TextInputField::Length() const {
    return CharacterCount(text);
}

// Neither applies characterLimit nor raises onValueChanged, so a handler may call it without
// setting itself off again.
void TextInputField::SetText(std::string value) {
    // Stored text is outside input too: only valid UTF-8 is kept.
    std::string valid;
    utf8::replace_invalid(value.begin(), value.end(), std::back_inserter(valid), 0xFFFD);
    text = std::move(valid);
    cursor = Length();
    Refresh();
}

void TextInputField::SetCursor(int position) {
    cursor = std::clamp(position, 0, Length());
    Refresh();
}

// In "éa" position 1 is byte 2, because é takes two bytes. A position past the end gives the
// text's size.
std::size_t TextInputField::ByteOffset(int position) const {
    auto it = text.begin();
    for (int i = 0; i < position && it != text.end(); ++i) utf8::next(it, text.end());
    return static_cast<std::size_t>(it - text.begin());
}

// A chunk with any invalid UTF-8 is dropped whole, which keeps the stored text valid for
// ByteOffset.
void TextInputField::Insert(std::string_view utf8Text) {
    if (!utf8::is_valid(utf8Text.begin(), utf8Text.end())) return;
    std::string typed;
    for (auto it = utf8Text.begin(); it != utf8Text.end();) {
        auto start = it;
        const auto codePoint = utf8::next(it, utf8Text.end());
        if (codePoint < 0x20 || codePoint == 0x7F) continue;  // a field of one line
        // Counts what this chunk has added so far: with a limit of 20 and 18 present, pasting 5
        // characters keeps the first 2.
        if (characterLimit > 0 && Length() + CharacterCount(typed) >= characterLimit) break;
        typed.append(start, it);
    }
    if (typed.empty()) return;
    text.insert(ByteOffset(cursor), typed);
    // Moved before Changed, because Refresh places the caret from the cursor.
    cursor += CharacterCount(typed);
    Changed();
}

void TextInputField::EraseAt(int position) {
    // Makes Delete at the end of the text do nothing, without a change event.
    if (position < 0 || position >= Length()) return;
    const std::size_t from = ByteOffset(position);
    const std::size_t to = ByteOffset(position + 1);
    text.erase(from, to - from);
    Changed();
}

void TextInputField::OnTextInput(std::string_view utf8Text) {
    if (focused) Insert(utf8Text);
}

void TextInputField::OnEditKey(BackendEvent::Key key) {
    if (!focused) return;
    switch (key) {
        case BackendEvent::Key::Backspace:
            if (cursor > 0) {
                // Steps back first, so the character before the cursor goes: "abc" with the cursor
                // at 2 becomes "ac" with it at 1.
                --cursor;
                EraseAt(cursor);
            }
            break;
        case BackendEvent::Key::Delete:
            EraseAt(cursor);
            break;
        case BackendEvent::Key::Left:
            // No bounds check needed at either end, SetCursor clamps.
            SetCursor(cursor - 1);
            break;
        case BackendEvent::Key::Right:
            SetCursor(cursor + 1);
            break;
        case BackendEvent::Key::Home:
            SetCursor(0);
            break;
        case BackendEvent::Key::End:
            SetCursor(Length());
            break;
        case BackendEvent::Key::Enter:
            Unfocus();
            break;
        case BackendEvent::Key::None:
            break;
    }
}

void TextInputField::Changed() {
    Refresh();
    onValueChanged.Invoke(text);
}

void TextInputField::Focus() {
    if (UiRoot* root = UiRoot::Of(Object())) root->SetTextFocus(this);
    focused = true;
    cursor = Length();
    Refresh();
}

void TextInputField::Unfocus() {
    if (!focused) return;
    if (UiRoot* root = UiRoot::Of(Object())) root->ClearTextFocus(this);
    // Ends the edit when there is no root to do it; if the focus was already reported lost,
    // focused is false and onEndEdit isn't raised twice.
    if (focused) OnFocusLost();
}

void TextInputField::OnFocusLost() {
    if (!focused) return;
    // Cleared before the hook, so a handler that calls Unfocus returns at once.
    focused = false;
    Refresh();
    onEndEdit.Invoke(text);
}

void TextInputField::OnPointerClick(const PointerEventData& /*event*/) {
    if (!focused) Focus();
}

void TextInputField::OnDisable() {
    Unfocus();
}

void TextInputField::OnDestroy() {
    if (UiRoot* root = UiRoot::Current()) root->ClearTextFocus(this);
    focused = false;
}

// The caret stands after the text up to the cursor, measured in the label's
// own font, and shows only while the field has the focus.
void TextInputField::Refresh() {
    if (textComponent) textComponent->SetText(text);
    if (!caret) return;
    caret->Object().SetActive(focused);
    if (!focused || !textComponent) return;
    Label probe;
    probe.fontSize = textComponent->fontSize;
    probe.bold = textComponent->bold;
    // Markup characters in the text must count towards the width as typed.
    probe.richText = false;
    probe.text = text.substr(0, ByteOffset(cursor));
    const float before = probe.PreferredSize().x;
    probe.text = text;
    const float whole = probe.PreferredSize().x;
    const float width = textComponent->Object().Layout().sizeDelta.x;
    float left = 0.0f;
    switch (textComponent->horizontal) {
        case HorizontalAlign::Left:
            left = 0.0f;
            break;
        case HorizontalAlign::Center:
            // A text 80 wide in a label of 200 starts at 60; with 30 of it before the cursor, the
            // caret lands 90 from the label's position.
            left = (width - whole) * 0.5f;
            break;
        case HorizontalAlign::Right:
            left = width - whole;
            break;
    }
    RectTransform& layout = caret->Object().Layout();
    layout.anchoredPosition.x = textComponent->Object().Layout().anchoredPosition.x + left + before;
}

}  // namespace engine
