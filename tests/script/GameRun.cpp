/*
 * Runs the game executable as a child process on a script and gathers what it printed. A GameRun
 * owns one temporary folder, so its successive runs share a data directory and a later run finds
 * what an earlier one saved. Play, PlayWhile and PlayUntilKilled write the script, start the child
 * through Spawn and finish in Collect, which waits for it and turns its output into a GameOutput.
 * The output files have fixed names and each run overwrites them, so runs of one object must
 * follow one another.
 */
#include "GameRun.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace script_test {

namespace {

// The process id and counter keep apart folders made at the same time; the random part guards
// against leftovers under a reused process id.
std::filesystem::path MakeFolder() {
    static std::atomic<int> counter{0};
    std::random_device entropy;
    const auto name = "sudoku-script-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                      std::to_string(entropy());
    auto path = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(path / "data");
    return path;
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

const nlohmann::ordered_json& GameOutput::LastState() const {
    if (states.empty()) throw std::runtime_error("the run printed no state line; stderr:\n" + err);
    return states.back();
}

GameRun::GameRun() : folder(MakeFolder()) {}

// The error_code overload keeps a failed removal from throwing out of the destructor.
GameRun::~GameRun() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::filesystem::path GameRun::Binary() {
    return std::filesystem::path(SUDOKU_BINARY_DIR) / "src" / "sudoku";
}

bool GameRun::IsPng(const std::filesystem::path& file) {
    static const std::string signature = "\x89PNG\r\n\x1a\n";
    const auto text = ReadFile(file);
    return text.size() > signature.size() && text.compare(0, signature.size(), signature) == 0;
}

// A file that cannot be opened reads as an empty string, which PlayUntilKilled relies on while the
// child has not yet created its output.
std::string GameRun::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path GameRun::WriteScript(const std::string& script) const {
    const auto scriptFile = folder / ("script" + std::to_string(scriptsWritten++) + ".txt");
    WriteFile(scriptFile, script);
    return scriptFile;
}

std::vector<std::string> GameRun::HeadlessArgs(const std::filesystem::path& scriptFile) const {
    return {"--headless", "--data-dir", DataDir().string(), "--script", scriptFile.string()};
}

GameOutput GameRun::Play(const std::string& script, const std::vector<std::string>& extraArgs) const {
    std::vector<std::string> args = HeadlessArgs(WriteScript(script));
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    return Launch(args);
}

GameOutput GameRun::PlayWhile(const std::string& script, const std::function<void(int pid)>& whileRunning) const {
    const int child = Spawn(HeadlessArgs(WriteScript(script)));
    if (child > 0 && whileRunning) whileRunning(child);
    return Collect(child);
}

int GameRun::Spawn(const std::vector<std::string>& args) const {
    const auto outFile = folder / "stdout.txt";
    const auto errFile = folder / "stderr.txt";
    const auto binary = Binary().string();

    // Built before the fork so the child need not allocate. The pointers borrow from binary and
    // args, and execv needs the closing null.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(binary.c_str()));
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    // execv returns only on failure; _exit then leaves without running the exit handlers copied
    // from the test process, and the run reports 127.
    if (child == 0) {
        const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        ::execv(binary.c_str(), argv.data());
        ::_exit(127);
    }
    return child;
}

GameOutput GameRun::Collect(int child) const {
    GameOutput output;
    int status = 0;
    // A death by signal becomes 128 plus its number, so SIGKILL (9) gives 137.
    if (child > 0 && ::waitpid(child, &status, 0) == child)
        output.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    output.out = ReadFile(folder / "stdout.txt");
    output.err = ReadFile(folder / "stderr.txt");
    output.lines = SplitLines(output.out);
    for (const auto& line : output.lines) {
        if (line.empty() || line.front() != '{') continue;
        // Parsing without exceptions drops a line cut short by a kill instead of failing the run.
        auto parsed = nlohmann::ordered_json::parse(line, nullptr, false);
        if (!parsed.is_discarded()) output.states.push_back(std::move(parsed));
    }
    return output;
}

GameOutput GameRun::Launch(const std::vector<std::string>& args) const {
    return Collect(Spawn(args));
}

GameOutput GameRun::PlayUntilKilled(const std::string& script, int states, int timeoutSeconds,
                                    const std::vector<std::string>& extraArgs) const {
    // The last run's lines must not count as this one's.
    std::filesystem::remove(folder / "stdout.txt");
    std::vector<std::string> args = HeadlessArgs(WriteScript(script));
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    const int child = Spawn(args);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    // A child that exits early is still polled until the deadline, since only the printed states
    // end the loop sooner.
    while (child > 0 && std::chrono::steady_clock::now() < deadline) {
        const auto lines = SplitLines(ReadFile(folder / "stdout.txt"));
        const auto printed = std::count_if(lines.begin(), lines.end(),
                                           [](const std::string& line) { return line.rfind("{", 0) == 0; });
        if (printed >= states) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Until Collect waits for it, an ended child keeps its pid, so the signal cannot hit another
    // process. The check matters because kill with -1 would signal every process it may.
    if (child > 0) ::kill(child, SIGKILL);
    return Collect(child);
}

}  // namespace script_test
