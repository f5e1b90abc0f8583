#pragma once
// The composition root: turns the command line into services (preference
// store, clock, random seed, resources, log), a backend (window or headless),
// the scene, and a frame loop at 60 frames a second; then plays the script,
// if any, and runs until the game quits. It is also the script runner's view
// of the game, so scripted input takes the same path as a finger.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameContext.h"
#include "app/GameOptions.h"
#include "app/GameStateReport.h"
#include "app/PlayRequestRouter.h"
#include "app/ScriptHost.h"
#include "app/ScriptRunner.h"
#include "app/ScriptTargets.h"
#include "engine/platform/BackendEvent.h"

namespace engine {
class FrameLoop;
class IBackend;
class IClock;
class ManualClock;
class Resources;
class Scene;
class SqlitePreferenceStore;
class UiRoot;
}  // namespace engine

namespace app {

class GameApp final : public ScriptHost {
public:
    static constexpr int EXIT_OK = 0;
    static constexpr int EXIT_SCRIPT_FAILED = 1;  // a step could not be done
    static constexpr int EXIT_BAD_INPUT = 2;      // bad arguments or an unreadable script
    static constexpr int EXIT_START_FAILED = 3;   // no window or surface
    static constexpr int EXIT_KILLED = 9;         // the script step `kill`
    static constexpr float TARGET_FRAME_SECONDS = 1.0f / 60.0f;
    // A headless run without a script lets the start screen settle, then quits.
    static constexpr float HEADLESS_IDLE_SECONDS = 1.0f;
    static constexpr const char* LOG_FILE_NAME = "game.log";

    // The whole program: command line, start, run, exit code.
    static int Main(int argc, const char* const* argv);

    explicit GameApp(GameOptions options);
    ~GameApp() override;
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Reads and checks the script file before anything starts; false with a
    // message on stderr naming the file and line.
    bool LoadScript();
    // Services, backend and scene; false (logged and on stderr) when the game
    // cannot run.
    bool Start();
    // Plays the script, then runs until the game quits; then shuts down.
    // Returns the exit code.
    int Run();
    // Quit hooks and the synchronous commit, the screenshot on exit, then the
    // scene and the services go. Safe to call twice. False when the exit
    // screenshot could not be written.
    bool Shutdown();

    engine::Scene& GetScene() { return *scene; }
    engine::IBackend& Backend() { return *backend; }
    const std::filesystem::path& DataFolder() const { return dataFolder; }
    const engine::SqlitePreferenceStore* PreferenceStore() const { return store.get(); }
    // A rectangle of the reference layout in window pixels.
    engine::Rect ToWindowPixels(const engine::Rect& reference) const;

    // ScriptHost: the game as the script runner sees it.
    engine::SceneObject* FindObject(const std::string& path) override;
    engine::Rect CanvasRect() override;
    engine::Rect ReferenceRect(engine::SceneObject& object) override;
    engine::SceneObject* HitTest(engine::Vec2 point) override;
    bool ReactsToTap(engine::Vec2 point) override;
    std::vector<TappableObject> TappableObjects() override;
    void PointerDown(engine::Vec2 point) override;
    void PointerUp(engine::Vec2 point) override;
    void BackKey() override;
    void Kill() override;
    void TypeText(const std::string& utf8) override;
    void EditKey(const std::string& name) override;
    void RunFrame() override;
    float FrameSeconds() const override { return TARGET_FRAME_SECONDS; }
    void Pause() override;
    void Resume() override;
    bool IsPaused() const override;
    bool QuitRequested() const override;
    bool Screenshot(const std::string& file) override;
    std::string StateLine() override;
    bool RequestPlay(const std::string& modeName, int difficultyIndex) override;
    const ScriptTargets& Targets() const override { return scriptTargets; }
    void Print(const std::string& line) override;

private:
    bool OpenDataFolder();
    void InstallClock();
    void InstallServices();
    static void RegisterAssetTypes();
    bool CreateBackend();
    void BuildScene();
    void DispatchEvents();
    void HandleEvent(const engine::BackendEvent& event);
    float MeasureFrameSeconds();
    int PlayScript();
    void RunUntilQuit();
    void QueueInput(engine::BackendEvent::Type type, engine::Vec2 point);
    void LogStart() const;

    GameOptions options;
    std::filesystem::path dataFolder;
    std::optional<ScriptRunner> script;

    // Declared in the order they are needed; destroyed the other way round,
    // so the scene goes before the backend and the store it writes to.
    std::unique_ptr<engine::SqlitePreferenceStore> store;
    std::unique_ptr<engine::IClock> clock;
    engine::ManualClock* manualClock = nullptr;
    std::unique_ptr<engine::Resources> resources;
    std::unique_ptr<engine::IBackend> backend;
    GameStateReport state;
    PlayRequestRouter playRequests;
    ScriptTargets scriptTargets;
    std::unique_ptr<engine::Scene> scene;
    engine::UiRoot* canvas = nullptr;
    std::unique_ptr<engine::FrameLoop> loop;
    std::unique_ptr<GameContext> context;

    bool started = false;
    bool shutDown = false;
    bool quitRequested = false;
    std::chrono::steady_clock::time_point lastFrame;
};

}  // namespace app
