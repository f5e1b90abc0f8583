# Folders are the subsystems: a source file joins its target by where it lives,
# so adding a class never needs an edit here.
function(sudoku_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# One test executable per folder under tests/, registered with CTest.
function(sudoku_folder_test dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT found)
    return()
  endif()
  string(REPLACE "/" "_" name "tests_${dir}")
  add_executable(${name} ${found})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE
    SUDOKU_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    SUDOKU_BINARY_DIR="${PROJECT_BINARY_DIR}")
  include(GoogleTest)
  # Test suites whose name ends in "Slow" play long scripts: they get the label
  # "slow", which the sanitizer run skips.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "-*Slow.*"
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "*Slow.*"
    PROPERTIES LABELS slow ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()

# One benchmark executable per folder under bench/.
function(sudoku_folder_bench dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT found)
    return()
  endif()
  add_executable(bench_${dir} ${found})
  target_link_libraries(bench_${dir} PRIVATE ${ARGN} benchmark::benchmark)
  target_compile_definitions(bench_${dir} PRIVATE
    SUDOKU_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()
