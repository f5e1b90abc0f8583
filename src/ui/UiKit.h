#pragma once
// Small builders of themed, localized interface pieces in the game's one
// style: every text goes through the word table, every colour through the
// theme, so a change of either reaches open screens at once.
#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

class UiKit {
public:
    // The type scale.
    static constexpr float MENU_TITLE = 112.0f;
    static constexpr float SCREEN_HEADER = 64.0f;
    static constexpr float POPUP_TITLE = 56.0f;
    static constexpr float BUTTON_LABEL = 48.0f;
    static constexpr float BODY = 42.0f;
    static constexpr float CAPTION = 32.0f;
    // Measures.
    static constexpr float STEP = 12.0f;
    static constexpr float POPUP_WIDTH = 900.0f;
    static constexpr float POPUP_RADIUS = 48.0f;
    static constexpr float PILL_HEIGHT = 120.0f;
    static constexpr float ROW_HEIGHT = 140.0f;
    static constexpr float ROW_GAP = 12.0f;

    // A plain or rounded rectangle in a themed colour.
    static engine::Image& Panel(engine::SceneObject& object, std::string_view role,
                                float cornerRadius = 0.0f);
    // A sprite tinted with a themed colour.
    static engine::Image& Icon(engine::SceneObject& object, std::string_view sprite, std::string_view role);
    // A label showing the text of a word-table key.
    static engine::Label& Text(engine::SceneObject& object, std::string_view key, float size, bool bold,
                               std::string_view role);
    // A label with a text set by code (numbers, dates), still themed.
    static engine::Label& PlainText(engine::SceneObject& object, std::string text, float size, bool bold,
                                    std::string_view role);
    // A full-width pill: filled with the accent when primary, else outlined.
    static engine::Button& Pill(engine::SceneObject& object, std::string_view key, bool primary);
    // A round icon button of 120 px with a caption below it.
    static engine::Button& RoundIconButton(engine::SceneObject& object, std::string_view sprite,
                                           std::string_view captionKey);
    // Re-applies a themed colour to the object's graphic after a theme change.
    static void Theme(engine::SceneObject& object, std::string_view role, bool keepAlpha = false);
    // A screen's full-size background in the theme's colour, which takes the
    // taps that miss every control, and the safe area that keeps the content
    // clear of notches (the canvas paints the insets in the background).
    static void ScreenBackground(engine::SceneObject& screen);
    // Switches the themed role of an object's graphic (a state change such
    // as selected or locked); themes the object when it had no role yet.
    static void SetRole(engine::SceneObject& object, std::string_view role, bool keepAlpha = false);
    static engine::SceneObject& Child(engine::SceneObject& parent, std::string name, float x, float y,
                                      float width, float height);
};
