#pragma once
// Runs the built game binary headless with a script, in a data folder of its
// own, and hands back what it printed. Script tests use it to drive the real
// game the way a developer does from the shell.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace script_test {

// Steps that let the house video of the local ad service play to its end
// (five seconds of countdown and the card's fades).
inline constexpr const char* WATCH_HOUSE_VIDEO = "wait 6\n";

struct GameOutput {
    int exitCode = -1;
    std::string out;
    std::string err;
    std::vector<std::string> lines;              // stdout, one entry a line
    std::vector<nlohmann::ordered_json> states;  // the `state` lines, in order

    const nlohmann::ordered_json& LastState() const;
};

class GameRun {
public:
    GameRun();   // makes a fresh data folder
    ~GameRun();  // removes it and every file the run wrote there
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // The script goes to a file in the folder; --headless and --data-dir are
    // added unless `extraArgs` asks for something else.
    GameOutput Play(const std::string& script, const std::vector<std::string>& extraArgs = {}) const;
    // The binary with exactly these arguments.
    GameOutput Launch(const std::vector<std::string>& args) const;
    // Plays the script headless and kills the game with SIGKILL (no pause, no
    // quit) once it has printed `states` state lines, or after `timeoutSeconds`.
    GameOutput PlayUntilKilled(const std::string& script, int states, int timeoutSeconds = 60,
                               const std::vector<std::string>& extraArgs = {}) const;
    // Plays the script headless, with `whileRunning` called with the game's
    // process id once it runs (to send it a signal).
    GameOutput PlayWhile(const std::string& script, const std::function<void(int pid)>& whileRunning) const;

    const std::filesystem::path& Folder() const { return folder; }
    std::filesystem::path DataDir() const { return folder / "data"; }
    std::filesystem::path File(const std::string& name) const { return folder / name; }

    static std::filesystem::path Binary();
    static bool IsPng(const std::filesystem::path& file);
    static std::string ReadFile(const std::filesystem::path& file);

private:
    std::filesystem::path WriteScript(const std::string& script) const;
    std::vector<std::string> HeadlessArgs(const std::filesystem::path& scriptFile) const;
    // Starts the binary with its output going to the run's two files.
    int Spawn(const std::vector<std::string>& args) const;
    GameOutput Collect(int child) const;

    std::filesystem::path folder;
    // Numbered per run, so a script's file name (and the errors that quote
    // it) does not depend on which tests ran before.
    mutable int scriptsWritten = 0;
};

}  // namespace script_test
