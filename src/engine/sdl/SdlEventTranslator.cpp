/*
 * Each SDL event gives at most one BackendEvent, and nullopt means there is nothing to pass on.
 * Mouse positions arrive in window units and touches as fractions of the window, so both are
 * brought to output pixels before the mapping turns them into canvas positions. The one thing
 * remembered between events is isPaused, which folds repeated pause or resume signals into one.
 */
#include "engine/sdl/SdlEventTranslator.h"

namespace engine {

namespace {

BackendEvent Pointer(BackendEvent::Type type, Vec2 canvas, int id) {
    BackendEvent out;
    out.type = type;
    out.position = canvas;
    out.pointerId = id;
    return out;
}

}  // namespace

// Typed characters come through SDL_TEXTINPUT instead, so a key outside this list gives nothing.
std::optional<BackendEvent> SdlEventTranslator::EditKey(SDL_Keycode key) {
    BackendEvent out;
    out.type = BackendEvent::Type::EditKey;
    switch (key) {
        case SDLK_BACKSPACE: out.key = BackendEvent::Key::Backspace; break;
        case SDLK_DELETE: out.key = BackendEvent::Key::Delete; break;
        case SDLK_LEFT: out.key = BackendEvent::Key::Left; break;
        case SDLK_RIGHT: out.key = BackendEvent::Key::Right; break;
        case SDLK_HOME: out.key = BackendEvent::Key::Home; break;
        case SDLK_END: out.key = BackendEvent::Key::End; break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: out.key = BackendEvent::Key::Enter; break;
        default: return std::nullopt;
    }
    return out;
}

// Reports changes only: when minimising also takes the focus away, the second call finds isPaused
// already true and returns nothing. The flag starts false, so a first focus gain is silent too.
std::optional<BackendEvent> SdlEventTranslator::Pause(bool paused) {
    // Focus loss and minimising both arrive; the game hears one pause.
    if (paused == isPaused) return std::nullopt;
    isPaused = paused;
    BackendEvent out;
    out.type = paused ? BackendEvent::Type::Pause : BackendEvent::Type::Resume;
    return out;
}

std::optional<BackendEvent> SdlEventTranslator::Translate(const SDL_Event& event,
                                                          const CanvasMapping& mapping, Vec2 windowPoints,
                                                          Vec2 outputPixels) {
    // Output pixels per window unit: a window 400 wide with an 800 pixel output gives 2, so a
    // click at x 100 lands on pixel 200. A window size of zero falls back to 1 instead of dividing
    // by it.
    const Vec2 density{windowPoints.x > 0 ? outputPixels.x / windowPoints.x : 1.0f,
                       windowPoints.y > 0 ? outputPixels.y / windowPoints.y : 1.0f};
    auto fromWindow = [&](float x, float y) { return mapping.ToCanvas({x * density.x, y * density.y}); };
    // Fingers are reported from 0 to 1 across the window, so 0.25 of an 800 pixel output is pixel
    // 200 and density plays no part.
    auto fromTouch = [&](float x, float y) {
        return mapping.ToCanvas({x * outputPixels.x, y * outputPixels.y});
    };
    // Touch ids are large numbers; the canvas follows one pointer anyway.
    auto fingerId = [](SDL_FingerID id) { return 1 + static_cast<int>(id & 0x3fffffff); };

    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: {
            BackendEvent out;
            out.type = BackendEvent::Type::Quit;
            return out;
        }
        case SDL_APP_WILLENTERBACKGROUND:
            return Pause(true);
        case SDL_APP_DIDENTERFOREGROUND:
            return Pause(false);
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    return Pause(true);
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    return Pause(false);
                // An exposed window is reported like a resized one, even if its size stayed the
                // same.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_EXPOSED: {
                    BackendEvent out;
                    out.type = BackendEvent::Type::Resized;
                    return out;
                }
                default:
                    return std::nullopt;
            }
        case SDL_KEYDOWN:
            // One press counts once, so holding Escape does not go back several times.
            if (event.key.repeat) return std::nullopt;
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                BackendEvent out;
                out.type = BackendEvent::Type::Back;
                return out;
            }
            return EditKey(event.key.keysym.sym);
        case SDL_TEXTINPUT: {
            BackendEvent out;
            out.type = BackendEvent::Type::TextInput;
            out.text = event.text.text;
            return out;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can also make mouse events out of touches; taking those would report one tap
            // twice, here and as a finger.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return std::nullopt;
            return Pointer(event.type == SDL_MOUSEBUTTONDOWN ? BackendEvent::Type::PointerDown
                                                             : BackendEvent::Type::PointerUp,
                           fromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)),
                           0);
        // Moves are passed on with or without a button held, under the same id 0 as the button
        // events.
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return Pointer(BackendEvent::Type::PointerMove,
                           fromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)),
                           0);
        case SDL_FINGERDOWN:
            return Pointer(BackendEvent::Type::PointerDown, fromTouch(event.tfinger.x, event.tfinger.y),
                           fingerId(event.tfinger.fingerId));
        case SDL_FINGERMOTION:
            return Pointer(BackendEvent::Type::PointerMove, fromTouch(event.tfinger.x, event.tfinger.y),
                           fingerId(event.tfinger.fingerId));
        case SDL_FINGERUP:
            return Pointer(BackendEvent::Type::PointerUp, fromTouch(event.tfinger.x, event.tfinger.y),
                           fingerId(event.tfinger.fingerId));
        default:
            return std::nullopt;
    }
}

}  // namespace engine
