# The browser version: woolgame.js and woolgame.wasm, the packed runtime folder
# (woolgame.data) and the page, together in one static folder, ${CMAKE_BINARY_DIR}/site.
# The example scenes with a web server of their own stay on the desktop.
if(NOT WOOL_WEB_RUNTIME OR NOT EXISTS "${WOOL_WEB_RUNTIME}/resources/Version.json")
  message(FATAL_ERROR "The browser build needs WOOL_WEB_RUNTIME: a desktop build's runtime folder (tools/web makes it)")
endif()
set(WOOL_SITE_DIR "${CMAKE_BINARY_DIR}/site")
add_executable(woolgame main.cpp MainLoop.cpp)
wool_target(woolgame)
target_link_libraries(woolgame PRIVATE woolgame_cli)
wool_link_whole(woolgame wool_examples wool_game wool_lib ui engine)
set(browser_dir "${CMAKE_CURRENT_SOURCE_DIR}/browser")
target_link_options(woolgame PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sENVIRONMENT=web -sFETCH=1 -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency -lidbfs.js
  # SDL's sound calls these from its JavaScript: waking the sound at the first touch, and
  # its mixing callback.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${browser_dir}/sdl-needs.json"
  "SHELL:--pre-js ${browser_dir}/storage.pre.js"
  "SHELL:--preload-file ${WOOL_WEB_RUNTIME}@/runtime")
set_target_properties(woolgame PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${WOOL_SITE_DIR}" SUFFIX ".js"
                      LINK_DEPENDS "${browser_dir}/storage.pre.js;${WOOL_WEB_RUNTIME}/resources/Version.json")
# The page itself, beside the program.
foreach(file index.html page.css page.js)
  configure_file("${browser_dir}/${file}" "${WOOL_SITE_DIR}/${file}" COPYONLY)
endforeach()
