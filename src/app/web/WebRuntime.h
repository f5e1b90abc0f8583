#pragma once
// The game in a browser page. A page cannot block in a loop of its own, so
// the browser's animation timer calls one frame at a time; before the first,
// the data folder is mounted on the page's persistent storage (IndexedDB)
// and read back from it, which the browser does asynchronously.
//
// After every frame that wrote the preference store, and when the page is
// hidden (the moment after which a phone may throw the tab away), the folder
// is copied out to IndexedDB; a reload then finds the game under Continue as
// a restart does on the desktop. The page's back gesture is the back key.
//
// Everything the browser needs of the game lives here and in web/; the game
// itself runs the same GameApp as the desktop window.
#include <cstdint>
#include <memory>
#include <string>

#include "app/GameApp.h"

namespace app {

class WebRuntime {
public:
    static constexpr const char* DATA_FOLDER = "/data";
    // Outside the stored folder: a log that grows each visit would be copied
    // out with every save.
    static constexpr const char* LOG_FILE = "/tmp/game.log";

    // Mounts the storage and hands the page's frames to the runtime; returns
    // at once, the game starts when the stored folder has been read.
    static int Main();

    // Page events, called from the page's script.
    void PageHidden(bool hidden);
    void BackGesture();
    // The current state line (as the `state` script step prints it), and
    // where an object is in CSS pixels of the canvas: a path below the scene
    // root, or "cell R C" and "digit D" as the script steps name them. The
    // browser tests drive the game through these, tapping like a finger.
    std::string StateLine();
    std::string Locate(const std::string& what);

    static WebRuntime& Instance();

private:
    static void FrameCallback(void* runtime);
    void Frame();
    bool StartGame();
    void StopGame();
    void SaveToStorageIfWritten();
    GameOptions Options() const;
    engine::SceneObject* Find(const std::string& what);

    std::unique_ptr<GameApp> game;
    std::uint64_t writesSaved = 0;
    bool stopped = false;
};

}  // namespace app
