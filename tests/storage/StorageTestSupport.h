#pragma once
// Helpers of the storage tests: a temporary folder that cleans up after
// itself, and a capture of what the logger wrote.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Logger.h"

namespace storage_test {

class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        path = std::filesystem::temp_directory_path() /
               ("sudoku-storage-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        std::error_code error;
        // Undo any chmod of a test so that the folder can go.
        for (auto it = std::filesystem::recursive_directory_iterator(path, error);
             it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            std::filesystem::permissions(
                it->path(), std::filesystem::perms::owner_all,
                std::filesystem::perm_options::add | std::filesystem::perm_options::nofollow, error);
        }
        std::filesystem::remove_all(path, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return path / name; }
    std::filesystem::path path;
};

// Warning and error lines written while it lives (info lines apart).
class LogCapture {
public:
    LogCapture() {
        engine::Logger::SetEnabled(true);
        id = engine::Logger::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Info) {
                infos.emplace_back(line);
            } else {
                lines.emplace_back(line);
            }
        });
    }
    ~LogCapture() { engine::Logger::RemoveSink(id); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Clear() {
        lines.clear();
        infos.clear();
    }
    std::string All() const {
        std::string text;
        for (const auto& line : lines) text += line + "\n";
        return text;
    }

    std::vector<std::string> lines;
    std::vector<std::string> infos;

private:
    int id = 0;
};

}  // namespace storage_test
