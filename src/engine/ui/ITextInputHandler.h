#pragma once
// A component that takes typed text while it has the canvas's text focus
// (UiRoot::SetTextFocus). Text arrives as UTF-8; editing keys separately.
#include <string_view>

#include "engine/platform/BackendEvent.h"

namespace engine {

class SceneObject;

class ITextInputHandler {
public:
    virtual ~ITextInputHandler() = default;
    virtual void OnTextInput(std::string_view utf8) = 0;
    virtual void OnEditKey(BackendEvent::Key key) = 0;
    virtual void OnFocusLost() = 0;
    // The object whose taps keep the focus (the field itself).
    virtual SceneObject& FocusObject() = 0;
};

}  // namespace engine
