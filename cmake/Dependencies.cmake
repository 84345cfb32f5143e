# Third-party libraries, all from Debian's packages (tools/setup installs them); the browser
# build's come from Debian's source packages (cmake/WebDependencies.cmake).
if(EMSCRIPTEN)
  include(cmake/WebDependencies.cmake)
  return()
endif()
find_package(PkgConfig REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_image REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(box2d REQUIRED)
find_package(CURL REQUIRED)
find_package(Threads REQUIRED)
find_package(dlib REQUIRED)  # the face finder
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)  # Ogg Vorbis sounds
pkg_check_modules(V4L2 REQUIRED IMPORTED_TARGET libv4l2)
pkg_check_modules(WEBPMUX REQUIRED IMPORTED_TARGET libwebpmux)  # the time-lapse's animated pictures
# Local web servers on 127.0.0.1: the program's remote example, the tests, a benchmark.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
if(WOOL_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(WOOL_BENCH)
  find_package(benchmark REQUIRED)
endif()
