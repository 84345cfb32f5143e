# The layer rule: engine -> ui -> lib -> game -> app, each layer's code including only its
# own headers and those of the layers below it. Inside a layer the same rule holds between
# its floors: each folder (a room) stands on one floor of its layer (FLOORS_<layer> below,
# bottom first) and includes only its own headers and those of the rooms on lower floors.
# Rooms on one floor do not see each other, except those written together as a knot
# ("scene+reflect"): rooms that still lean on each other, shown where the floors are listed.
# Tests, benchmarks and fuzz targets may use any floor of the layers they see. Tests, benchmarks and fuzz targets for a
# layer (tests/<layer>/..., bench/<layer>/..., fuzz/<layer>/...) see that layer and below,
# and the test helpers of that layer and below; tests/support sees the engine only.
#
# Every #include of a source under ROOT whose first path part names a layer (or a test or
# benchmark folder) is checked, and every source of a layer must sit in one of its rooms; third-party headers (<SDL.h>) and includes beside the file
# ("GameObject.inl") are not. Each offending line is printed as file:line: include, and the
# script fails when there is any.
#
#   cmake -DROOT=<source tree> -P CheckLayers.cmake
if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers: give the source tree as -DROOT=...")
endif()

set(LAYERS engine ui lib game app)
# The floors of each layer, bottom first. A room is a folder of the layer ("scene"), a folder
# inside one ("platform/text"), or "." for the files at the layer's top.
set(FLOORS_engine
  "core math"
  "application time prefs image"
  "routines device"
  "scene+reflect+resources"
  "."
  "platform audio physics"
  "render input"
  "animation camera gui native text web")
set(FLOORS_ui
  "widgets"
  "input tween languagetable"
  "scroll")
set(FLOORS_lib
  "diagnostics/log platform/maths platform/text"
  "platform/objects platform/device platform/colour platform/curves platform/files diagnostics/build"
  "events"
  "translation sounds platform/native levels input remote"
  "tracking scene"
  "performance"
  "diagnostics/panel")
set(FLOORS_game
  "shell/base"
  "audio"
  "wool"
  "tools+barber+shell/flow")
set(FLOORS_app
  ". examples")

# Helper folders that are not named after a layer, with the layer they stand on.
set(FOLDER_LAYER_support engine)
set(FOLDER_LAYER_render engine)
set(FOLDER_LAYER_common engine)  # bench/common: the benchmarks' clocks and plain references
set(FOLDER_LAYER_bare engine)    # bench/bare: a bare SDL program, no layer at all

# The rank of a layer name (0 = engine), or -1 for a name that is no layer.
function(layer_rank name out)
  list(FIND LAYERS "${name}" rank)
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

# The rank of the folder a test, benchmark or fuzz source sits in (tests/<folder>/...).
function(helper_folder_rank folder out)
  if(DEFINED FOLDER_LAYER_${folder})
    layer_rank("${FOLDER_LAYER_${folder}}" rank)
  else()
    layer_rank("${folder}" rank)
    if(rank LESS 0)
      list(LENGTH LAYERS rank)
      math(EXPR rank "${rank} - 1")  # a whole-program folder (tests/app) sees everything
    endif()
  endif()
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

# The rank of the file at a path relative to ROOT, or -1 when it belongs to no layer.
function(path_rank path out)
  string(REPLACE "/" ";" parts "${path}")
  list(GET parts 0 top)
  if(top MATCHES "^(tests|bench|fuzz)$")
    list(LENGTH parts count)
    if(count LESS 3)
      list(LENGTH LAYERS rank)
      math(EXPR rank "${rank} - 1")
    else()
      list(GET parts 1 folder)
      helper_folder_rank("${folder}" rank)
    endif()
  else()
    layer_rank("${top}" rank)
  endif()
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

# Room -> floor and room -> knot, per layer: ROOM_FLOOR_<layer>_<room>, ROOM_KNOT_<layer>_<room>.
foreach(layer ${LAYERS})
  set(floor 0)
  foreach(rooms ${FLOORS_${layer}})
    string(REPLACE " " ";" knots "${rooms}")
    foreach(knot ${knots})
      string(REPLACE "+" ";" members "${knot}")
      foreach(room ${members})
        set(ROOM_FLOOR_${layer}_${room} ${floor})
        set(ROOM_KNOT_${layer}_${room} "${knot}")
      endforeach()
    endforeach()
    math(EXPR floor "${floor} + 1")
  endforeach()
endforeach()

# The room of a layer's file at a path relative to ROOT ("lib/platform/text/Strings.h" ->
# "platform/text"), or "" when the path is in none of the layer's rooms.
function(path_room path out)
  string(REPLACE "/" ";" parts "${path}")
  list(GET parts 0 layer)
  list(LENGTH parts count)
  set(room "")
  if(count EQUAL 2)
    set(candidates ".")
  else()
    list(GET parts 1 first)
    set(candidates "${first}")
    if(count GREATER 3)
      list(GET parts 2 second)
      list(PREPEND candidates "${first}/${second}")
    endif()
  endif()
  foreach(candidate ${candidates})
    if(DEFINED ROOM_FLOOR_${layer}_${candidate})
      set(room "${candidate}")
      break()
    endif()
  endforeach()
  set(${out} "${room}" PARENT_SCOPE)
endfunction()

set(violations 0)
set(checked 0)
foreach(area ${LAYERS} tests bench fuzz)
  file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/${area}/*.h" "${ROOT}/${area}/*.cpp" "${ROOT}/${area}/*.inl")
  # This check's own example of a broken tree is checked on its own (see tests/CMakeLists.txt).
  if(NOT ROOT_IS_EXAMPLE)
    list(FILTER sources EXCLUDE REGEX "^tests/layers/")
  endif()
  foreach(source ${sources})
    path_rank("${source}" own)
    if(own LESS 0)
      continue()
    endif()
    math(EXPR checked "${checked} + 1")
    set(own_room "")
    if(NOT source MATCHES "^(tests|bench|fuzz)/")
      path_room("${source}" own_room)
      if(own_room STREQUAL "")
        message("${source}: sits in no room of its layer's floors")
        math(EXPR violations "${violations} + 1")
      endif()
    endif()
    file(STRINGS "${ROOT}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*$" "\\1" included "${line}")
      string(REPLACE "/" ";" parts "${included}")
      list(LENGTH parts count)
      if(count LESS 2)
        continue()
      endif()
      list(GET parts 0 top)
      if(NOT top MATCHES "^(engine|ui|lib|game|app|tests|bench|fuzz)$")
        continue()
      endif()
      path_rank("${included}" target)
      if(target GREATER own OR (top MATCHES "^(tests|bench|fuzz)$" AND NOT source MATCHES "^(tests|bench|fuzz)/"))
        message("${source}: includes \"${included}\", above its layer")
        math(EXPR violations "${violations} + 1")
      elseif(NOT own_room STREQUAL "" AND target EQUAL own)
        string(REGEX REPLACE "/.*" "" layer "${source}")
        path_room("${included}" target_room)
        if(target_room STREQUAL "" OR target_room STREQUAL own_room
           OR ROOM_KNOT_${layer}_${own_room} STREQUAL ROOM_KNOT_${layer}_${target_room})
          continue()
        endif()
        if(NOT ROOM_FLOOR_${layer}_${target_room} LESS ROOM_FLOOR_${layer}_${own_room})
          message("${source}: includes \"${included}\", not below its floor (${own_room} -> ${target_room})")
          math(EXPR violations "${violations} + 1")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "CheckLayers: no sources found under ${ROOT}")
endif()
if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) or source(s) break the layers (engine -> ui -> lib -> game -> app) or their floors")
endif()
message("Layer rule: ${checked} sources, every include points down the layers and their floors")
