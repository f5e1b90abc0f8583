/*
 * Maps relative resource paths to files under one root folder, and reads or lists them. Acceptable
 * checks the text of a path before the disk is touched. LoadText reaches it through Resolve, while
 * List calls it directly and then reads the directory itself. A refused or missing path comes back
 * as nullopt or an empty list.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Logger.h"

#ifndef SUDOKU_ASSETS_DIR
#define SUDOKU_ASSETS_DIR "assets"
#endif

namespace engine {

namespace {

// The order matters: "words" finds words.txt before words.csv when both exist.
constexpr const char* TEXT_EXTENSIONS[] = {".txt", ".csv", ".json"};

// A resource path stays inside the folder: relative, "/"-separated, no "..".
bool Acceptable(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    if (path.size() >= 2 && path[1] == ':') return false;  // "C:..." on any platform
    std::size_t start = 0;
    // Parts are compared whole, so "a/../b" is refused but "a..b" passes. After a trailing "/"
    // start equals size(), which substr accepts and returns as an empty part.
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return !std::filesystem::path(path).is_absolute();
}

bool IsFile(const std::filesystem::path& path) {
    // With an error_code, a missing or unreadable path gives false instead of an exception.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

Resources::Resources(std::filesystem::path folder) : root(std::move(folder)) {}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path) const {
    if (!Acceptable(path)) return std::nullopt;
    std::filesystem::path file = root / std::filesystem::path(path);
    if (IsFile(file)) return file;
    for (const char* extension : TEXT_EXTENSIONS) {
        std::filesystem::path candidate = file;
        // Appends rather than replaces, so "level.1" tries "level.1.txt".
        candidate += extension;
        if (IsFile(candidate)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    auto file = Resolve(path);
    if (!file) return std::nullopt;
    // Binary mode keeps the bytes as stored, with no line-ending translation.
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Logger::Error("[Resources] Cannot read ", file->string());
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Editors like to start UTF-8 files with a byte-order mark; no reader wants it.
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    return text;
}

std::vector<std::string> Resources::List(std::string_view folder) const {
    std::vector<std::string> names;
    std::filesystem::path directory = root;
    // An empty name means the root itself, which Acceptable would refuse.
    if (!folder.empty()) {
        if (!Acceptable(folder)) return names;
        directory /= std::filesystem::path(folder);
    }
    std::error_code error;
    std::filesystem::directory_iterator it(directory, error);
    if (error) return names;
    for (const auto& entry : it) {
        std::error_code typeError;
        if (entry.is_regular_file(typeError)) names.push_back(entry.path().filename().string());
    }
    // Directory iteration order is unspecified, so sort for a repeatable result.
    std::sort(names.begin(), names.end());
    return names;
}

std::filesystem::path Resources::DefaultRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* fromEnvironment = std::getenv("SUDOKU_ASSETS"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    return SUDOKU_ASSETS_DIR;
}

}  // namespace engine
