# Copies assets/{resources,streaming,scenes} into the runtime folder and writes
# resources/Version.json: the build's facts and the list of every resource (as the path it
# is loaded by: no extension) and every streaming asset (relative path).
foreach(part resources streaming scenes)
  file(MAKE_DIRECTORY "${RUNTIME_DIR}/${part}")
  if(EXISTS "${SOURCE_DIR}/${part}")
    file(COPY "${SOURCE_DIR}/${part}/" DESTINATION "${RUNTIME_DIR}/${part}")
  endif()
endforeach()

function(json_list out folder strip_extension)
  file(GLOB_RECURSE files RELATIVE "${folder}" "${folder}/*")
  list(SORT files)
  set(items "")
  foreach(f ${files})
    if(f STREQUAL "Version.json")
      continue()
    endif()
    if(strip_extension)
      string(REGEX REPLACE "\\.[^./]*$" "" f "${f}")
    endif()
    string(REPLACE "\\" "\\\\" f "${f}")
    string(REPLACE "\"" "\\\"" f "${f}")
    list(APPEND items "    \"${f}\"")
  endforeach()
  list(REMOVE_DUPLICATES items)
  string(REPLACE ";" ",\n" joined "${items}")
  set(${out} "${joined}" PARENT_SCOPE)
endfunction()

json_list(resources "${RUNTIME_DIR}/resources" TRUE)
json_list(streaming "${RUNTIME_DIR}/streaming" FALSE)
string(REPLACE "." ";" parts "${VERSION}")
list(GET parts 0 major)
list(GET parts 1 minor)
list(GET parts 2 revision)
string(TIMESTAMP build_date "%Y-%m-%d %H:%M:%S")
file(WRITE "${RUNTIME_DIR}/resources/Version.json" "{
  \"BundleID\": \"${BUNDLE_ID}\",
  \"Major\": \"${major}\",
  \"Minor\": \"${minor}\",
  \"Revision\": \"${revision}\",
  \"Iteration\": \"0\",
  \"BuildDate\": \"${build_date}\",
  \"DeveloperID\": \"Kestrelpine\",
  \"AppName\": \"${APP_NAME}\",
  \"IOS_AppID\": \"Unknown\",
  \"AndroidBundleCode\": \"00001\",
  \"SplitBinary\": \"false\",
  \"Resources\": [
${resources}
  ],
  \"StreamingAssets\": [
${streaming}
  ]
}
")
