# Every dependency is a Debian package that scripts/install-deps.sh installs.
if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/WebDependencies.cmake)
  return()
endif()
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(utf8cpp QUIET)
find_path(UTFCPP_INCLUDE_DIR utf8.h PATH_SUFFIXES utf8cpp REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# The UI font comes from the fonts-dejavu-core package; its folder is found
# once, when the build is configured, and handed to the game as a define.
find_path(DEJAVU_FONT_DIR DejaVuSans.ttf
  PATHS /usr/share/fonts/truetype/dejavu
  PATH_SUFFIXES truetype/dejavu
  REQUIRED)
set(SUDOKU_RUNTIME_ASSETS_DIR "${PROJECT_SOURCE_DIR}/assets")
set(SUDOKU_RUNTIME_FONT_DIR "${DEJAVU_FONT_DIR}")
