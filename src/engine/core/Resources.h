#pragma once
// The resources folder ("assets/" at run time). Paths are relative, use "/",
// and never leave the folder: absolute paths and ".." parts are refused.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
public:
    explicit Resources(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root; }
    // The file for a resource path: tried as given, then with the text
    // extensions (".txt", ".csv", ".json"); nullopt when there is none or
    // the path is refused.
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;
    std::optional<std::string> LoadText(std::string_view path) const;
    bool Exists(std::string_view path) const { return Resolve(path).has_value(); }
    // File names directly inside a folder, sorted.
    std::vector<std::string> List(std::string_view folder) const;

    // The default folder: $SUDOKU_ASSETS when set, otherwise the assets folder
    // of the source tree the build was configured from.
    static std::filesystem::path DefaultRoot();

private:
    std::filesystem::path root;
};

}  // namespace engine
