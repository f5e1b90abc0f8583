#pragma once
// The explore screen: today's puzzle (killer or frozen), what its rules are, and one
// button that starts it or, when today's game waits, continues it.
#include "engine/core/SceneHook.h"
#include "play/SudokuModeName.h"
#include "ui/UIScreen.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class LocalizedText;

class ExploreScreen : public UIScreen {
public:
    engine::SceneHook<> onPlay;
    engine::Image* picture = nullptr;
    LocalizedText* title = nullptr;
    LocalizedText* body = nullptr;
    LocalizedText* playLabel = nullptr;
    SudokuModeName variant = SudokuModeName::Killer;
    bool gameWaiting = false;

    // What the screen shows for today's variant and whether a game of it waits.
    void ShowDay(SudokuModeName todayVariant, bool hasGameToday);

    static const char* TitleKey(SudokuModeName variant);
    static const char* BodyKey(SudokuModeName variant);
    static const char* PictureOf(SudokuModeName variant);
};
