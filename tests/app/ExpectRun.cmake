# Runs the game and checks its exit status and that its output holds a text.
#   -DPROGRAM=... -DARGS="a;b" -DEXPECT_STATUS=0|nonzero -DEXPECT_TEXT=...
# A run that must start from an empty data folder names it in WOOL_FRESH_DIR.
# One that must start from a given preference file names its text in WOOL_FRESH_PREFS.
if(DEFINED ENV{WOOL_FRESH_DIR})
  file(REMOVE_RECURSE "$ENV{WOOL_FRESH_DIR}")
  if(DEFINED ENV{WOOL_FRESH_PREFS})
    file(WRITE "$ENV{WOOL_FRESH_DIR}/prefs.json" "$ENV{WOOL_FRESH_PREFS}")
  endif()
endif()
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(EXPECT_STATUS STREQUAL "nonzero")
  if(status EQUAL 0)
    message(FATAL_ERROR "expected a failing exit status, got 0\n${out}${err}")
  endif()
elseif(NOT status EQUAL EXPECT_STATUS)
  message(FATAL_ERROR "expected exit status ${EXPECT_STATUS}, got ${status}\n${out}${err}")
endif()
if(EXPECT_TEXT AND NOT "${out}${err}" MATCHES "${EXPECT_TEXT}")
  message(FATAL_ERROR "the output lacks '${EXPECT_TEXT}':\n${out}${err}")
endif()
# A run that ends at start-up (status 1: no scene, no display; 2: a bad option) says why in
# exactly one line.
if(EXPECT_STATUS MATCHES "^[12]$")
  string(STRIP "${out}${err}" said)
  if(said MATCHES "\n")
    message(FATAL_ERROR "expected one line, got:\n${said}")
  endif()
endif()
