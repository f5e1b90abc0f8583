#pragma once
// What a backend reports from the platform, already in reference coordinates
// of the canvas (mouse and touch are one pointer stream).
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct BackendEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        PointerCancel,  // the touch was taken away (a system gesture)
        Back,           // Escape or the phone's back key
        Pause,          // minimised, focus lost, sent to the background
        Resume,
        Quit,
        Resized,  // the window changed size; the next Present lays out again
        TextInput,  // typed text (UTF-8) for the focused text field
        EditKey,    // a key that edits the focused text field
    };
    enum class Key { None, Backspace, Delete, Left, Right, Home, End, Enter };
    Type type = Type::PointerMove;
    Vec2 position;      // reference pixels, for pointer events
    int pointerId = 0;  // 0 for the mouse, the finger index for touches
    std::string text;   // TextInput
    Key key = Key::None;  // EditKey
};

}  // namespace engine
