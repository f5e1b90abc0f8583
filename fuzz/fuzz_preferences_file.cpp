// Any bytes as the preference file: the store opens (or keeps the file and
// runs in memory) and a write after it works, whatever SQLite finds.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Logger.h"
#include "engine/storage/SqlitePreferenceStore.h"

namespace {

// A scratch folder of this process, gone when it ends.
struct ScratchFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("sudoku-fuzz-" + std::to_string(getpid()));
    ~ScratchFolder() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Logger::SetEnabled(false);
    static const ScratchFolder scratch;
    const std::filesystem::path& folder = scratch.path;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto file = folder / "preferences.db";
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::SqlitePreferenceStore store(file);
    store.SetInt("after", 5);
    store.EndFrame();
    if (store.GetInt("after", 0) != 5) std::abort();
    return 0;
}
