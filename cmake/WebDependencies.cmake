# The browser build's third-party libraries: built by tools/web-deps from Debian's source
# packages into folders outside the clone, handed over as WOOL_WEB_DEPS (one folder per
# package). Each becomes an imported target under the name the desktop build's packages give
# it, so the layers link the same names on both platforms.
if(NOT WOOL_WEB_DEPS)
  message(FATAL_ERROR "The browser build needs WOOL_WEB_DEPS: the folders tools/web-deps prints")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${WOOL_WEB_DEPS})

# Every target alike (their precompiled headers too): the JSON reader's errors are caught, so
# exceptions must be catchable; a routine that hands over to another returns its handle,
# which in WebAssembly is a tail call; the coroutine types come from <experimental/coroutine>.
add_compile_options(-sDISABLE_EXCEPTION_CATCHING=0 -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-sDISABLE_EXCEPTION_CATCHING=0 -mtail-call)

# The one folder among WOOL_WEB_DEPS whose name starts with the package's name and version.
function(wool_web_package package out)
  foreach(folder ${WOOL_WEB_DEPS})
    get_filename_component(name "${folder}" NAME)
    if(name MATCHES "^${package}-[0-9]")
      set(${out} "${folder}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "The browser build: ${package} is not among WOOL_WEB_DEPS")
endfunction()

# An imported library from a package's folder: its static archives (in link order) and
# its include folders (relative to the package's folder).
function(wool_web_library target package)
  cmake_parse_arguments(ARG "" "" "ARCHIVES;INCLUDES;DEPS" ${ARGN})
  wool_web_package(${package} folder)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(includes "")
  foreach(include ${ARG_INCLUDES})
    list(APPEND includes "${folder}/${include}")
  endforeach()
  set(archives "")
  foreach(archive ${ARG_ARCHIVES})
    if(NOT EXISTS "${folder}/lib/${archive}")
      message(FATAL_ERROR "The browser build: ${folder}/lib/${archive} is missing (rerun tools/web-deps)")
    endif()
    list(APPEND archives "${folder}/lib/${archive}")
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${includes}"
                                             INTERFACE_LINK_LIBRARIES "${archives};${ARG_DEPS}")
endfunction()

wool_web_library(ZLIB::ZLIB zlib ARCHIVES libz.a INCLUDES include)
wool_web_library(PNG::PNG libpng1.6 ARCHIVES libpng16.a INCLUDES include DEPS ZLIB::ZLIB)
wool_web_library(JPEG::JPEG libjpeg-turbo ARCHIVES libjpeg.a INCLUDES include)
wool_web_library(Freetype::Freetype freetype ARCHIVES libfreetype.a INCLUDES include/freetype2
                 DEPS PNG::PNG ZLIB::ZLIB)
wool_web_library(PkgConfig::VORBISFILE libvorbis ARCHIVES libvorbisfile.a libvorbis.a INCLUDES include
                 DEPS Ogg::Ogg)
wool_web_library(Ogg::Ogg libogg ARCHIVES libogg.a INCLUDES include)
wool_web_library(SDL2::SDL2 libsdl2 ARCHIVES libSDL2.a INCLUDES include include/SDL2)
wool_web_library(SDL2_image::SDL2_image libsdl2-image ARCHIVES libSDL2_image.a INCLUDES include include/SDL2
                 DEPS SDL2::SDL2 PNG::PNG JPEG::JPEG)
wool_web_library(SDL2_ttf::SDL2_ttf libsdl2-ttf ARCHIVES libSDL2_ttf.a INCLUDES include include/SDL2
                 DEPS SDL2::SDL2 Freetype::Freetype)
wool_web_library(box2d::box2d box2d ARCHIVES libbox2d.a INCLUDES include)
wool_web_library(nlohmann_json::nlohmann_json nlohmann-json3 INCLUDES include)
wool_web_library(PkgConfig::STB libstb INCLUDES include/stb)
wool_web_library(dlib::dlib dlib ARCHIVES libdlib.a INCLUDES include)
set_property(TARGET dlib::dlib APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS DLIB_NO_GUI_SUPPORT)

# Dear ImGui comes as its sources: a small library of our build.
wool_web_package(imgui imgui_folder)
file(GLOB imgui_sources "${imgui_folder}/src/imgui/imgui*.cpp")
list(FILTER imgui_sources EXCLUDE REGEX "imgui_demo")
add_library(wool_imgui STATIC ${imgui_sources})
target_include_directories(wool_imgui SYSTEM PUBLIC "${imgui_folder}/src/imgui")
add_library(PkgConfig::IMGUI ALIAS wool_imgui)
