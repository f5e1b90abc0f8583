/*
 * Builds a unique path from the prefix, the process id and a per-process counter, empties and
 * creates it, and deletes it when the object dies.
 */
#pragma once
// A fresh temporary folder for one benchmark's files, removed afterwards.
#include <unistd.h>

#include <filesystem>
#include <string>

class BenchFolder {
public:
    explicit BenchFolder(const std::string& prefix) {
        static int counter = 0;
        path = std::filesystem::temp_directory_path() /
               (prefix + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~BenchFolder() {
        std::error_code error;
        // The error_code overload keeps a failed removal from throwing out of a destructor.
        std::filesystem::remove_all(path, error);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    std::filesystem::path path;
};
