// The text field: typed UTF-8 at the cursor, editing keys by character, the
// limit in characters, focus by tap and the end of editing.
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInputField.h"

namespace {

using engine::BackendEvent;

// The field covers x 100 to 700 and y 100 to 220, so a tap at (200, 150) focuses it and one at
// (900, 900) misses.
struct FieldScene : uitest::UiTestScene {
    engine::SceneObject& object = Box("field", 100, 100, 600, 120);
    engine::TextInputField& field = object.AddComponent<engine::TextInputField>();
    engine::Label& label = Box(object, "text", 0, 0, 600, 120).AddComponent<engine::Label>();
    FieldScene() {
        Panel(object);
        field.textComponent = &label;
    }
    // Text and keys go to the root, not straight to the field, so the tests also cover the routing
    // by focus.
    void Type(const std::string& text) {
        BackendEvent event;
        event.type = BackendEvent::Type::TextInput;
        event.text = text;
        root.HandleEvent(event);
    }
    void Key(BackendEvent::Key key) {
        BackendEvent event;
        event.type = BackendEvent::Type::EditKey;
        event.key = key;
        root.HandleEvent(event);
    }
    void Tap(engine::Vec2 at) {
        root.PointerDown(at);
        root.PointerUp(at);
    }
};

TEST(TextInputField, TypesAndEditsByCharacter) {
    FieldScene s;
    s.Type("ignored");
    EXPECT_EQ(s.field.Text(), "") << "no focus, no text";
    s.Tap({200, 150});
    ASSERT_TRUE(s.field.IsFocused());
    EXPECT_TRUE(s.root.WantsTextInput());

    s.Type("Алёна");
    EXPECT_EQ(s.field.Length(), 5);
    EXPECT_EQ(s.field.Cursor(), 5);
    // Two steps left put the cursor at 3, between "ё" and "н". After "x" it is at 4, so the two
    // Backspaces take "x" and then "ё".
    s.Key(BackendEvent::Key::Left);
    s.Key(BackendEvent::Key::Left);
    s.Type("x");
    EXPECT_EQ(s.field.Text(), "Алёxна");
    s.Key(BackendEvent::Key::Backspace);
    s.Key(BackendEvent::Key::Backspace);
    EXPECT_EQ(s.field.Text(), "Ална") << "each key takes one character, whatever its bytes";
    s.Key(BackendEvent::Key::Home);
    s.Key(BackendEvent::Key::Delete);
    EXPECT_EQ(s.field.Text(), "лна");
    s.Key(BackendEvent::Key::End);
    // C3 opens a two-byte character, but 28 cannot continue it. The whole input is dropped, even
    // though 28 alone is "(".
    s.Type("\xC3\x28");  // not UTF-8
    s.Type("a\nb");
    EXPECT_EQ(s.field.Text(), "лнаab") << "bad bytes and line breaks stay out";
    EXPECT_EQ(s.label.text, s.field.Text());
}

TEST(TextInputField, StopsAtItsLimitAndEndsEditingOnEnterOrATapElsewhere) {
    FieldScene s;
    s.field.characterLimit = 4;
    std::vector<std::string> ended;
    s.field.onEndEdit.Bind([&](const std::string& text) { ended.push_back(text); });
    s.Tap({200, 150});
    s.Type("Zoë Smith");
    // The space is the fourth character. "ë" counts as one despite its two bytes.
    EXPECT_EQ(s.field.Text(), "Zoë ");
    s.Key(BackendEvent::Key::Enter);
    EXPECT_FALSE(s.field.IsFocused());
    EXPECT_FALSE(s.root.WantsTextInput());
    EXPECT_EQ(ended, std::vector<std::string>{"Zoë "});

    // Editing ends a second time with nothing typed, and the handler still runs.
    s.Tap({200, 150});
    s.Tap({900, 900});
    EXPECT_FALSE(s.field.IsFocused());
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_EQ(engine::TextInputField::CharacterCount("Ёжик"), 4);
}

}  // namespace
