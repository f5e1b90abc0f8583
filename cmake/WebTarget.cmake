# The game for the browser: sudoku.js, sudoku.wasm and sudoku.data (the assets
# and the font), beside the page files of web/, in the build folder's page/.
add_executable(sudoku app/web/main.cpp)
target_link_libraries(sudoku PRIVATE app)
set(web_page_dir ${CMAKE_BINARY_DIR}/page)
set_target_properties(sudoku PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${web_page_dir})
target_link_options(sudoku PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sEXIT_RUNTIME=0
  -sMIN_WEBGL_VERSION=1
  -sEXPORTED_RUNTIME_METHODS=[FS,ENV,UTF8ToString,ccall]
  # SDL's audio calls these from its JavaScript side (a file: their names
  # start with a dollar sign, which no shell line carries safely).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/web-library-funcs.json
  -lidbfs.js
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${DEJAVU_FONT_DIR}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${DEJAVU_FONT_DIR}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
# The assets are packed at link time: a changed asset packs them again.
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
set_property(TARGET sudoku APPEND PROPERTY LINK_DEPENDS ${web_assets})

# The page, its manifest, icons and service worker.
file(GLOB_RECURSE web_page_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/web ${PROJECT_SOURCE_DIR}/web/*)
foreach(page_file IN LISTS web_page_files)
  configure_file(${PROJECT_SOURCE_DIR}/web/${page_file} ${web_page_dir}/${page_file} COPYONLY)
endforeach()
