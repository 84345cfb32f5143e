# Settings every target of our own code shares: warnings on (as errors in the developers'
# test build), sanitizers when asked.
function(wool_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # Nearly every source leans on the same standard and JSON headers: reading them once per
  # target rather than once per file is most of a clean build's time.
  target_precompile_headers(${target} PRIVATE <algorithm> <functional> <map> <memory> <optional> <string>
                                              <string_view> <unordered_map> <vector> <nlohmann/json.hpp>)
  if(WOOL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(EMSCRIPTEN)
    # The browser's C++ library lacks a few standard headers' newer parts; these fill them in.
    target_include_directories(${target} SYSTEM BEFORE PUBLIC "${PROJECT_SOURCE_DIR}/engine/platform/browser/std")
  endif()
  if(WOOL_SANITIZE OR WOOL_FUZZ)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer
                                            -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
    # Optimised with the address sanitizer, gcc 12 sees values "maybe uninitialised" inside
    # the standard library's own <regex> and <functional> that are set on every path.
    target_compile_options(${target} PRIVATE
                           $<$<AND:$<CXX_COMPILER_ID:GNU>,$<NOT:$<CONFIG:Debug>>>:-Wno-maybe-uninitialized>)
  endif()
  if(WOOL_FUZZ)
    # Coverage for libFuzzer in the layers that read outside data; the game above them reads
    # none (and clang 14 cannot instrument all of it). Only the fuzz programs link libFuzzer's
    # main. The warnings gate is gcc's (the test build): clang's extra warnings do not stop
    # fuzzing.
    if(NOT target MATCHES "^(wool_game|woolgame)$")
      target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
    target_compile_options(${target} PUBLIC -Wno-error)
  endif()
endfunction()

# The sources of the platform being built, from every source found: `Name.browser.cpp` is the
# browser's own implementation of what `Name.cpp` does on the desktop, and stands in for it in
# the browser build; the desktop build leaves every `.browser.cpp` out. `desktop_only` lists
# sources (relative to the current folder) with no browser counterpart at all.
function(wool_platform_sources out sources desktop_only)
  set(kept "")
  foreach(source ${sources})
    if(source MATCHES "\\.browser\\.cpp$")
      if(EMSCRIPTEN)
        list(APPEND kept "${source}")
      endif()
      continue()
    endif()
    string(REGEX REPLACE "\\.cpp$" ".browser.cpp" browser "${source}")
    file(RELATIVE_PATH relative "${CMAKE_CURRENT_SOURCE_DIR}" "${source}")
    if(EMSCRIPTEN AND (EXISTS "${browser}" OR relative IN_LIST desktop_only))
      continue()
    endif()
    list(APPEND kept "${source}")
  endforeach()
  set(${out} ${kept} PARENT_SCOPE)
endfunction()

# A layer library built from every source under its folders, so adding a file needs no edit here.
function(wool_layer_library target)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS;DESKTOP_ONLY" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(REAL_PATH "${dir}" folder BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}")
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${folder}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  wool_platform_sources(sources "${sources}" "${ARG_DESKTOP_ONLY}")
  if(NOT sources)
    message(FATAL_ERROR "${target}: no sources under ${ARG_DIRS}; a layer cannot be left out of the program")
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  wool_target(${target})
endfunction()

# Links layer libraries whole, so that the component types and modules they register at
# start-up are kept even though nothing names them.
function(wool_link_whole target)
  foreach(lib ${ARGN})
    target_link_libraries(${target} PRIVATE ${lib})
    get_target_property(kind ${lib} TYPE)
    if(kind STREQUAL "STATIC_LIBRARY")
      # One SHELL: group per library: CMake drops repeated single options, which would leave
      # every library after the first outside --whole-archive.
      target_link_options(${target} PRIVATE "SHELL:-Wl,--whole-archive $<TARGET_FILE:${lib}> -Wl,--no-whole-archive")
    endif()
  endforeach()
endfunction()
