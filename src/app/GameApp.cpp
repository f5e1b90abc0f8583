/*
 * Runs the program from command line to exit code. Main parses the options, loads the script,
 * starts the game and runs it; Start sets up storage, clock, assets and backend in that order,
 * because the scene built last uses them all. Each frame first handles the backend's events and
 * then advances the frame loop, which draws at its end. Scripted input is queued on the backend,
 * so it goes through those same steps. However the run ends, other than by Kill, Shutdown lets the
 * scene go while the store and backend still exist.
 */
#include "app/GameApp.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <system_error>

#include "app/BoardAssembly.h"
#include "app/CalendarAssembly.h"
#include "app/CommandLine.h"
#include "app/DuelAssembly.h"
#include "app/ExplainAssembly.h"
#include "app/ExploreAssembly.h"
#include "app/FirstNumberAssembly.h"
#include "app/FrontEndAssembly.h"
#include "app/HomeButtonLabels.h"
#include "app/JourneyMapAssembly.h"
#include "app/PlayAssembly.h"
#include "app/ProgressionAssembly.h"
#include "app/ScriptParser.h"
#include "app/ServicesAssembly.h"
#include "app/SharedDataAssembly.h"
#include "app/StateProviders.h"
#include "app/StatisticsAssembly.h"
#include "app/StorageNoticeBanner.h"
#include "app/TerminationSignal.h"
#include "engine/core/Clock.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Logger.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/platform/AudioService.h"
#include "engine/platform/IBackend.h"
#include "engine/sdl/SdlWindowBackend.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "engine/ui/UiRoot.h"
#include "play/PlaySharedAssets.h"
#include "shared/SharedAssetFactory.h"
#include "shared/SharedAssetLibrary.h"
#include "ui/UiSharedAssets.h"

namespace app {

namespace {

// A frame longer than this (a debugger stop, a dragged window) is played as
// this long, so timers do not jump.
constexpr float MAX_FRAME_SECONDS = 0.25f;

// For the log only: a missing date means that none was asked for, so the run uses the current day.
std::string DescribeDate(const std::optional<engine::WallTime>& date) {
    if (!date) return "today";
    const auto local = engine::ToLocalDate(*date);
    std::ostringstream text;
    text << local.year << "-" << local.month << "-" << local.day << " " << local.hour << ":" << local.minute;
    return text.str();
}

}  // namespace

int GameApp::Main(int argc, const char* const* argv) {
    auto parsed = CommandLine::Parse(argc, argv);
    // Without options there is nothing to run: exit code 0 sends the message to stdout, any other
    // code to stderr.
    if (!parsed.options) {
        (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message;
        return parsed.exitCode;
    }
    try {
        // If something throws, game is destroyed before the handler below runs, so its Shutdown
        // has already flushed the store and released the services.
        GameApp game(*parsed.options);
        if (!game.LoadScript()) return EXIT_BAD_INPUT;
        // Start sets shutDown itself only when the data folder is unusable. That counts as bad
        // input, exit code 2, while a missing window or surface gives 3.
        if (!game.Start()) return game.shutDown ? EXIT_BAD_INPUT : EXIT_START_FAILED;
        return game.Run();
    } catch (const std::exception& error) {
        // The last guard: nothing should get here, but a player gets a line
        // to report rather than a bare abort.
        std::cerr << "sudoku: stopped by an unexpected error: " << error.what() << "\n";
        engine::Logger::Error("[App] Stopped by an unexpected error: ", error.what());
        return EXIT_START_FAILED;
    }
}

GameApp::GameApp(GameOptions runOptions) : options(std::move(runOptions)) {}

// Covers the paths that never reach Run, such as a failed Start; after Run it returns at once,
// since shutDown is already set.
GameApp::~GameApp() {
    Shutdown();
}

// No script file is a success and leaves script empty, which Run takes as "nothing to play". Parse
// errors are printed as file:line: message.
bool GameApp::LoadScript() {
    if (options.scriptFile.empty()) return true;
    std::ifstream in(options.scriptFile, std::ios::binary);
    if (!in) {
        std::cerr << options.scriptFile << ": cannot read the script\n";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = ScriptParser::Parse(text.str());
    if (parsed.error) {
        std::cerr << options.scriptFile << ":" << parsed.error->line << ": " << parsed.error->message << "\n";
        return false;
    }
    script.emplace(options.scriptFile, std::move(parsed.steps));
    return true;
}

// The order matters: the data folder gives the log and the store, the backend needs the resources
// from InstallServices, and the scene needs all of them. started is set only at the end, so
// Shutdown skips the quit hooks and the screenshot for a game that got only halfway.
bool GameApp::Start() {
    if (started) return true;
    if (!OpenDataFolder()) {
        // Marks the game as already shut down, since no service has been installed yet, and tells
        // Main which exit code to give.
        shutDown = true;
        return false;
    }
    InstallClock();
    InstallServices();
    RegisterAssetTypes();
    if (!CreateBackend()) return false;
    if (options.headless) TerminationSignal::Install();
    BuildScene();
    LogStart();
    started = true;
    // Taken after the scene is built, so the building time does not count into the first frame.
    lastFrame = std::chrono::steady_clock::now();
    return true;
}

bool GameApp::OpenDataFolder() {
    dataFolder = options.dataDir.empty() ? engine::SqlitePreferenceStore::DefaultDataFolder()
                                         : std::filesystem::path(options.dataDir);
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    // An existing folder is no error. The second test catches a path that exists but is something
    // else, for which error may be empty.
    if (error || !std::filesystem::is_directory(dataFolder)) {
        std::cerr << "sudoku: cannot use the data folder " << dataFolder << ": "
                  << (error ? error.message() : "not a folder") << "\n";
        return false;
    }
    engine::Logger::SetConsole(options.verbose);
    engine::Logger::SetFile(options.logFile.empty() ? (dataFolder / LOG_FILE_NAME).string() : options.logFile);
    store = std::make_unique<engine::SqlitePreferenceStore>(dataFolder /
                                                            engine::SqlitePreferenceStore::DEFAULT_FILE_NAME);
    // Services receives a plain pointer while store keeps ownership, so Shutdown clears it before
    // resetting the store.
    engine::Services::SetPreferences(store.get());
    return true;
}

void GameApp::InstallClock() {
    if (options.headless) {
        // Headless runs keep wall time in step with game time, so a script
        // that waits an hour sees an hour pass, however fast it ran.
        auto manual =
            std::make_unique<engine::ManualClock>(options.date.value_or(engine::SystemClock().Now()));
        // The raw pointer is taken before the move: clock owns the object, and the frame loop
        // needs it under its concrete type. In a windowed run it stays null.
        manualClock = manual.get();
        clock = std::move(manual);
    } else if (options.date) {
        clock = std::make_unique<engine::OffsetClock>(*options.date);
    } else {
        clock = std::make_unique<engine::SystemClock>();
    }
    engine::Services::SetClock(clock.get());
}

void GameApp::InstallServices() {
    // Seeded before the scene is built, so that random draws made while building follow the seed
    // too.
    if (options.seed) engine::Random::Global().Seed(*options.seed);
    resources = std::make_unique<engine::Resources>(engine::Resources::DefaultRoot());
    engine::Services::SetAssets(resources.get());
}

void GameApp::RegisterAssetTypes() {
    // Once a process: the benchmark starts the game many times.
    static bool registered = false;
    if (registered) return;
    registered = true;
    auto& factory = SharedAssetFactory::Instance();
    UiSharedAssets::Register(factory);
    PlaySharedAssets::Register(factory);
}

bool GameApp::CreateBackend() {
    engine::BackendConfig config;
    config.width = options.size.width;
    config.height = options.size.height;
    config.assets = resources.get();
    config.framesPacedByHost = options.framesPacedByHost;
    backend =
        options.headless ? engine::CreateHeadlessBackend(config) : engine::CreateSdlWindowBackend(config);
    if (!backend) {
        std::cerr << "sudoku: cannot start the " << (options.headless ? "offscreen surface" : "window")
                  << "; see " << (dataFolder / LOG_FILE_NAME).string() << "\n";
        return false;
    }
    // The audio service lives inside the backend, so Shutdown clears this pointer before it resets
    // the backend.
    engine::AudioService::Set(&backend->Audio());
    return true;
}

// Needs a backend, for the window size and for drawing. The canvas is a component on the root
// object, so the scene owns it and the canvas member is just a pointer to it.
void GameApp::BuildScene() {
    scene = std::make_unique<engine::Scene>();
    canvas = &scene->Root().AddComponent<engine::UiRoot>();
    canvas->SetWindowSize(backend->WindowSize());
    loop = std::make_unique<engine::FrameLoop>(*scene, manualClock);
    // Drawing hangs on the loop, so each frame it completes is presented without a further call in
    // RunFrame.
    loop->afterFrame = [this] { backend->Present(*scene); };
    context = std::make_unique<GameContext>(GameContext{*scene, *canvas, *backend, options, state,
                                                        playRequests, scriptTargets, nullptr, nullptr});

    StateProviders::Install(*context);
    // Shared data first: every later piece looks its assets up when created.
    SharedDataAssembly::Build(*context);
    // The explore and first-number steps look up the front end, the play systems and the game
    // screen. Moved ahead of those builders they would find nothing, log an error and leave their
    // part unbound.
    FrontEndAssembly::Build(*context);
    PlayAssembly::Build(*context);
    BoardAssembly::Build(*context);
    ExploreAssembly::Build(*context);
    ProgressionAssembly::Build(*context);
    StatisticsAssembly::Build(*context);
    DuelAssembly::Build(*context);
    JourneyMapAssembly::Build(*context);
    FirstNumberAssembly::Build(*context);
    ExplainAssembly::Build(*context);
    ServicesAssembly::Build(*context);
    CalendarAssembly::Build(*context);
    HomeButtonLabels::Build(*context);
    // Last, so that it draws over every screen and popup.
    StorageNoticeBanner::Build(canvas->Object(), *store);
}

void GameApp::LogStart() const {
    engine::Logger::Info("[App] Sudoku starts ", options.headless ? "headless" : "in a window", " at ",
                         options.size.width, "x", options.size.height, ", data folder ", dataFolder.string(),
                         ", date ", DescribeDate(options.date), options.seed ? ", seed " : "",
                         options.seed ? std::to_string(*options.seed) : "",
                         options.scriptFile.empty() ? "" : ", script ", options.scriptFile);
}

// A failed script skips the idle or window loop and goes straight to Shutdown, so settings are
// still saved.
int GameApp::Run() {
    if (!started) return EXIT_START_FAILED;
    int exitCode = EXIT_OK;
    if (script) exitCode = PlayScript();
    if (exitCode == EXIT_OK && !QuitRequested()) {
        // A window plays on after its script; a headless run ends with it.
        if (!options.headless) {
            RunUntilQuit();
        } else if (!script) {
            // One game second is about 60 frames of 1/60 s, played as fast as the host allows
            // unless the backend waits; a quit ends it early.
            for (int i = 0;
                 i < ScriptRunner::FramesFor(HEADLESS_IDLE_SECONDS, FrameSeconds()) && !QuitRequested(); ++i)
                RunFrame();
        }
    }
    // A screenshot that could not be written turns success into exit code 1, but does not replace
    // an earlier failure.
    if (!Shutdown() && exitCode == EXIT_OK) exitCode = EXIT_SCRIPT_FAILED;
    return exitCode;
}

// The runner drives the game through the ScriptHost methods below, RunFrame among them, so frames
// are played inside this call. A quit step only sets the flag, which makes Run skip its own loop.
int GameApp::PlayScript() {
    const auto outcome = script->Run(*this);
    if (outcome.error) {
        std::cerr << *outcome.error << "\n";
        engine::Logger::Error("[Script] ", *outcome.error);
        return EXIT_SCRIPT_FAILED;
    }
    if (outcome.quit) quitRequested = true;
    return EXIT_OK;
}

void GameApp::RunUntilQuit() {
    while (!QuitRequested()) RunFrame();
}

void GameApp::RunFrame() {
    DispatchEvents();
    // A quit among the events just handled stops here, so no further frame is played or drawn.
    if (QuitRequested()) return;
    // Headless frames have a fixed length, so a script sees the same game time on a slow and a
    // fast machine.
    loop->Frame(options.headless ? TARGET_FRAME_SECONDS : MeasureFrameSeconds());
    backend->WaitForNextFrame(TARGET_FRAME_SECONDS);
}

// lastFrame moves on with every call, so time above the cap is dropped and not made up later: a 2
// s stop is played as 0.25 s, and the next frame is measured from now.
float GameApp::MeasureFrameSeconds() {
    const auto now = std::chrono::steady_clock::now();
    const float seconds = std::chrono::duration<float>(now - lastFrame).count();
    lastFrame = now;
    return std::clamp(seconds, 0.0f, MAX_FRAME_SECONDS);
}

void GameApp::DispatchEvents() {
    for (const auto& event : backend->PumpEvents()) HandleEvent(event);
}

void GameApp::HandleEvent(const engine::BackendEvent& event) {
    using Type = engine::BackendEvent::Type;
    switch (event.type) {
        case Type::Pause:
            Pause();
            return;
        case Type::Resume:
            Resume();
            return;
        case Type::Quit:
            quitRequested = true;
            return;
        case Type::Resized:
            // The size comes from the backend, not from the event, so after several resizes the
            // current one counts.
            canvas->SetWindowSize(backend->WindowSize());
            return;
        default:
            // A phone gives a paused app no touches.
            if (!IsPaused()) canvas->HandleEvent(event);
            return;
    }
}

void GameApp::Pause() {
    if (IsPaused()) return;
    engine::Logger::Info("[App] Paused");
    loop->Pause();
}

void GameApp::Resume() {
    if (!IsPaused()) return;
    engine::Logger::Info("[App] Resumed");
    loop->Resume();
    // Without this the first frame after a pause would count the pause and jump by up to 0.25 s.
    lastFrame = std::chrono::steady_clock::now();
}

// There is no scene before Start or after Shutdown; the game then counts as not paused.
bool GameApp::IsPaused() const {
    return scene && scene->IsPaused();
}

// Joins three sources: the window or script, the scene itself, and a termination signal, which is
// asked about only in headless runs because Start installs it only there.
bool GameApp::QuitRequested() const {
    return quitRequested || (scene && scene->QuitRequested()) || (options.headless && TerminationSignal::Raised());
}

bool GameApp::Shutdown() {
    if (shutDown) return true;
    // Set before the work, so a call that comes in from a quit hook returns at once. A repeated
    // call returns true, whatever became of the screenshot.
    shutDown = true;
    bool screenshotWritten = true;
    if (started) {
        if (options.headless && TerminationSignal::Raised())
            engine::Logger::Info("[App] Stopped by a signal; saving as on quit");
        engine::Logger::Info("[App] Quits");
        // The scene may have quit by itself during a frame; its quit must not run a second time.
        if (!scene->HasQuit()) loop->Quit();
        if (!options.screenshotFile.empty()) {
            // Draws once more so that the picture shows the state after the quit hooks.
            backend->Present(*scene);
            screenshotWritten = Screenshot(options.screenshotFile);
            if (!screenshotWritten)
                std::cerr << "sudoku: could not write the screenshot " << options.screenshotFile << "\n";
        }
    }
    // The scene's destroy hooks may still write settings; the store commits
    // them before it closes.
    context.reset();
    // The loop refers to the scene and its afterFrame draws it, so it goes first. The canvas goes
    // with the scene, hence the null below.
    loop.reset();
    scene.reset();
    canvas = nullptr;
    SharedAssetLibrary::Instance().ReleaseAll();
    if (store) store->Flush();
    // The global pointers are cleared before their owners go, so nothing can reach a destroyed
    // backend or store through them.
    engine::AudioService::Set(nullptr);
    backend.reset();
    engine::Services::SetAssets(nullptr);
    engine::Services::SetClock(nullptr);
    engine::Services::SetPreferences(nullptr);
    store.reset();
    // Last, so the steps above can still write to the log file.
    engine::Logger::SetFile("");
    return screenshotWritten;
}

engine::SceneObject* GameApp::FindObject(const std::string& path) {
    return scene->Find(path);
}

engine::Rect GameApp::CanvasRect() {
    const auto size = canvas->CanvasSize();
    return {0.0f, 0.0f, size.x, size.y};
}

// The layout is brought up to date first, because objects may have moved or appeared since the
// last frame. An object without a rectangle gives an empty one at the origin.
engine::Rect GameApp::ReferenceRect(engine::SceneObject& object) {
    canvas->UpdateLayout();
    return canvas->WorldRect(object).value_or(engine::Rect{});
}

engine::Rect GameApp::ToWindowPixels(const engine::Rect& reference) const {
    return canvas->Mapping().ToWindow(reference);
}

engine::SceneObject* GameApp::HitTest(engine::Vec2 point) {
    canvas->UpdateLayout();
    return canvas->ObjectAt(point);
}

bool GameApp::ReactsToTap(engine::Vec2 point) {
    return canvas->TapHandlerAt(point) != nullptr;
}

// Hands out paths and rectangles instead of object pointers, so the list does not depend on the
// objects living on.
std::vector<ScriptHost::TappableObject> GameApp::TappableObjects() {
    canvas->UpdateLayout();
    std::vector<TappableObject> list;
    for (const auto& target : canvas->TappableObjects()) list.push_back({target.object->Path(), target.rect});
    return list;
}

// Only queues the event; it takes effect when a later RunFrame pumps the backend, so a script has
// to play a frame before it can see the result.
void GameApp::QueueInput(engine::BackendEvent::Type type, engine::Vec2 point) {
    engine::BackendEvent event;
    event.type = type;
    event.position = point;
    backend->QueueEvent(event);
}

void GameApp::PointerDown(engine::Vec2 point) {
    QueueInput(engine::BackendEvent::Type::PointerDown, point);
}

void GameApp::PointerUp(engine::Vec2 point) {
    QueueInput(engine::BackendEvent::Type::PointerUp, point);
}

void GameApp::BackKey() {
    QueueInput(engine::BackendEvent::Type::Back, {});
}

void GameApp::Kill() {
    engine::Logger::Info("[App] Killed by the script");
    // _Exit ends the process without flushing streams or running destructors, so stdout is flushed
    // by hand. Shutdown does not run: no quit hooks, no store flush, no exit screenshot.
    std::cout << std::flush;
    std::_Exit(EXIT_KILLED);
}

void GameApp::TypeText(const std::string& utf8) {
    engine::BackendEvent event;
    event.type = engine::BackendEvent::Type::TextInput;
    event.text = utf8;
    backend->QueueEvent(event);
}

void GameApp::EditKey(const std::string& name) {
    using Key = engine::BackendEvent::Key;
    static const std::map<std::string, Key, std::less<>> keys{
        {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"left", Key::Left}, {"right", Key::Right},
        {"home", Key::Home},           {"end", Key::End},       {"enter", Key::Enter}};
    engine::BackendEvent event;
    event.type = engine::BackendEvent::Type::EditKey;
    // An unknown name is not rejected here: the event is still queued, with Key::None.
    const auto found = keys.find(name);
    event.key = found == keys.end() ? Key::None : found->second;
    backend->QueueEvent(event);
}

bool GameApp::Screenshot(const std::string& file) {
    const auto parent = std::filesystem::path(file).parent_path();
    std::error_code ignored;
    // A failure to create the folder is ignored, since the write after it decides the result.
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
    const bool written = backend->Screenshot(file);
    if (written) engine::Logger::Info("[App] Screenshot ", file);
    return written;
}

std::string GameApp::StateLine() {
    return state.Line();
}

bool GameApp::RequestPlay(const std::string& modeName, int difficultyIndex) {
    return playRequests.RequestPlay(modeName, difficultyIndex);
}

// Flushed line by line, so a program reading the output through a pipe gets each line at once.
void GameApp::Print(const std::string& line) {
    std::cout << line << '\n' << std::flush;
}

}  // namespace app
