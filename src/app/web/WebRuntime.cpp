#include "app/web/WebRuntime.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "app/ScriptPaths.h"

#include "engine/core/Logger.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/SqlitePreferenceStore.h"

namespace {

// The data folder on IndexedDB. Reading it back is asynchronous; the game
// starts when it is done. A folder that could not be read is never written
// back this visit, so a passing fault of the storage cannot replace the
// player's progress with an empty folder.
EM_JS(void, MountStorage, (const char* folder), {
    var path = UTF8ToString(folder);
    var storage = {ready : false, readFailed : false, busy : false, again : false, saves : 0};
    Module.sudokuStorage = storage;
    Module.sudokuSaveStorage = function() {
        if (!storage.ready || storage.readFailed) return;
        if (storage.busy) {
            storage.again = true;
            return;
        }
        storage.busy = true;
        var done = function(error) {
            if (error) {
                // Tried again a little later: the folder in memory still holds everything.
                console.warn('sudoku: saving to the browser storage failed; trying again', error);
                setTimeout(function() { storage.busy = false; Module.sudokuSaveStorage(); }, 1000);
                return;
            }
            storage.saves++;
            if (storage.again) {
                storage.again = false;
                FS.syncfs(false, done);
                return;
            }
            storage.busy = false;
        };
        FS.syncfs(false, done);
    };
    FS.mkdir(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, function(error) {
        if (error) {
            storage.readFailed = true;
            console.warn('sudoku: the browser storage could not be read; this visit is not saved', error);
        }
        storage.ready = true;
    });
});

EM_JS(int, StorageReady, (), { return Module.sudokuStorage && Module.sudokuStorage.ready ? 1 : 0; });

EM_JS(void, SaveStorage, (), { Module.sudokuSaveStorage(); });

// Hidden is the last moment a phone promises; the back gesture stays in the
// page as the game's back key (one history entry of our own, pushed again
// each time it is used; pushed at the first touch, as browsers skip entries
// a page adds before the player did anything).
EM_JS(void, InstallPageHooks, (), {
    document.addEventListener('visibilitychange', function() { Module._sudoku_web_page_hidden(document.hidden ? 1 : 0); });
    window.addEventListener('pagehide', function() { Module._sudoku_web_page_hidden(1); });
    var backEntry = false;
    var pushBackEntry = function() {
        if (backEntry) return;
        history.pushState({sudokuBack : true}, "");
        backEntry = true;
    };
    window.addEventListener('pointerdown', pushBackEntry, true);
    window.addEventListener('keydown', pushBackEntry, true);
    window.addEventListener('popstate', function() {
        backEntry = false;
        pushBackEntry();
        Module._sudoku_web_back();
    });
});

// The page's loading card stays until the game has drawn.
EM_JS(void, MarkFirstFrame, (), {
    if (Module.sudokuFirstFrameMs !== undefined) return;
    Module.sudokuFirstFrameMs = performance.now();
    if (Module.onFirstFrame) Module.onFirstFrame();
});

EM_JS(void, ShowStopped, (), {
    if (Module.sudokuStopped) Module.sudokuStopped();
});

}  // namespace

namespace app {

WebRuntime& WebRuntime::Instance() {
    // Lives as long as the page: main returns while the frames go on.
    static WebRuntime runtime;
    return runtime;
}

int WebRuntime::Main() {
    MountStorage(DATA_FOLDER);
    InstallPageHooks();
    // 0 frames a second: the browser's animation timer, in step with the screen.
    emscripten_set_main_loop_arg(&WebRuntime::FrameCallback, &Instance(), 0, false);
    return 0;
}

void WebRuntime::FrameCallback(void* runtime) {
    static_cast<WebRuntime*>(runtime)->Frame();
}

void WebRuntime::Frame() {
    if (stopped) return;
    if (!game) {
        if (StorageReady() && !StartGame()) StopGame();
        return;
    }
    game->RunFrame();
    MarkFirstFrame();
    SaveToStorageIfWritten();
    if (game->QuitRequested()) StopGame();
}

GameOptions WebRuntime::Options() const {
    GameOptions options;
    options.dataDir = DATA_FOLDER;
    options.logFile = LOG_FILE;
    // The log goes to the browser's console too, where a developer looks.
    options.verbose = true;
    options.framesPacedByHost = true;
    // The page's style sizes the canvas; the window follows it.
    double width = 0.0, height = 0.0;
    if (emscripten_get_element_css_size("#canvas", &width, &height) == EMSCRIPTEN_RESULT_SUCCESS && width >= 1.0 &&
        height >= 1.0) {
        options.size = {static_cast<int>(width), static_cast<int>(height)};
    }
    return options;
}

bool WebRuntime::StartGame() {
    game = std::make_unique<GameApp>(Options());
    if (!game->Start()) {
        engine::Logger::Error("[Web] The game could not start");
        return false;
    }
    if (const auto* store = game->PreferenceStore()) writesSaved = store->DiskWrites();
    return true;
}

void WebRuntime::StopGame() {
    stopped = true;
    if (game) {
        game->Shutdown();
        SaveToStorageIfWritten();
        game.reset();
    }
    emscripten_cancel_main_loop();
    ShowStopped();
}

void WebRuntime::SaveToStorageIfWritten() {
    const auto* store = game ? game->PreferenceStore() : nullptr;
    if (!store || store->DiskWrites() == writesSaved) return;
    writesSaved = store->DiskWrites();
    SaveStorage();
}

void WebRuntime::PageHidden(bool hidden) {
    if (!game) return;
    if (hidden) {
        // Pausing saves the game and commits the store; then it goes out.
        game->Pause();
        SaveToStorageIfWritten();
    } else {
        game->Resume();
    }
}

void WebRuntime::BackGesture() {
    if (game && !game->IsPaused()) game->BackKey();
}

std::string WebRuntime::StateLine() {
    return game ? game->StateLine() : "null";
}

engine::SceneObject* WebRuntime::Find(const std::string& what) {
    std::istringstream words(what);
    std::string kind;
    words >> kind;
    int first = 0, second = 0;
    const auto& targets = game->Targets();
    if (kind == "cell" && words >> first >> second)
        return targets.cell ? targets.cell(first, second) : game->FindObject(ScriptPaths::CellPath(first, second));
    if (kind == "digit" && words >> first)
        return targets.digitKey ? targets.digitKey(first) : game->FindObject(ScriptPaths::DigitPath(first));
    return game->FindObject(what);
}

std::string WebRuntime::Locate(const std::string& what) {
    engine::SceneObject* object = game ? Find(what) : nullptr;
    if (!object || !object->ActiveInHierarchy()) return "null";
    // Window pixels are device pixels; the page thinks in CSS pixels.
    const double density = emscripten_get_device_pixel_ratio();
    const engine::Rect pixels = game->ToWindowPixels(game->ReferenceRect(*object));
    return nlohmann::json{{"path", object->Path()},
                          {"x", pixels.x / density},
                          {"y", pixels.y / density},
                          {"width", pixels.width / density},
                          {"height", pixels.height / density}}
        .dump();
}

}  // namespace app

// The page's script calls these.
extern "C" {

EMSCRIPTEN_KEEPALIVE void sudoku_web_page_hidden(int hidden) {
    app::WebRuntime::Instance().PageHidden(hidden != 0);
}

EMSCRIPTEN_KEEPALIVE void sudoku_web_back() {
    app::WebRuntime::Instance().BackGesture();
}

EMSCRIPTEN_KEEPALIVE const char* sudoku_web_state() {
    static std::string line;
    line = app::WebRuntime::Instance().StateLine();
    return line.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* sudoku_web_locate(const char* what) {
    static std::string found;
    found = app::WebRuntime::Instance().Locate(what ? what : "");
    return found.c_str();
}

}  // extern "C"
