# The web build's dependencies. The C libraries are built for WebAssembly by
# scripts/web-deps.sh into SUDOKU_WEB_PREFIX; the header-only ones (JSON, fmt,
# CLI11, utfcpp) are the same Debian packages as on the desktop, seen through
# a folder of links so the compiler never meets the host's C headers.
if(NOT SUDOKU_WEB_PREFIX OR NOT EXISTS "${SUDOKU_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "SUDOKU_WEB_PREFIX must name the libraries built by scripts/web-deps.sh")
endif()
set(SUDOKU_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(SUDOKU_BUILD_BENCH OFF CACHE BOOL "" FORCE)

set(web_headers "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${web_headers}")
foreach(header_dir nlohmann fmt CLI utf8cpp)
  if(NOT IS_DIRECTORY "/usr/include/${header_dir}")
    message(FATAL_ERROR "/usr/include/${header_dir} is missing (scripts/install-web-deps.sh installs it)")
  endif()
  file(CREATE_LINK "/usr/include/${header_dir}" "${web_headers}/${header_dir}" SYMBOLIC)
endforeach()
set(UTFCPP_INCLUDE_DIR "${web_headers}/utf8cpp")

# What the web compiler's own standard library lacks (see the header).
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/web-include)

# No threads in a page without cross-origin isolation; nothing needs a flag.
add_library(Threads::Threads INTERFACE IMPORTED)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${web_headers}")
add_library(fmt::fmt INTERFACE IMPORTED)
target_include_directories(fmt::fmt INTERFACE "${web_headers}")
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY=1)
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 INTERFACE "${web_headers}")

add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES
  IMPORTED_LOCATION "${SUDOKU_WEB_PREFIX}/lib/libsqlite3.a"
  INTERFACE_INCLUDE_DIRECTORIES "${SUDOKU_WEB_PREFIX}/include")

# The same target name the desktop gets from pkg-config.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE
  "${SUDOKU_WEB_PREFIX}/include/SDL2" "${SUDOKU_WEB_PREFIX}/include")
foreach(library SDL2_ttf harfbuzz freetype SDL2_image SDL2_mixer SDL2)
  target_link_libraries(PkgConfig::SDL2 INTERFACE "${SUDOKU_WEB_PREFIX}/lib/lib${library}.a")
endforeach()

# The page's file system holds the assets and the font at fixed places.
find_path(DEJAVU_FONT_DIR DejaVuSans.ttf
  PATHS /usr/share/fonts/truetype/dejavu NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(SUDOKU_RUNTIME_ASSETS_DIR "/assets")
set(SUDOKU_RUNTIME_FONT_DIR "/fonts")

# Exceptions are caught in a few places (stored records, the last guard), so
# they are on everywhere.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
