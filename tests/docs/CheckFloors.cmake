# Fails when the floors table of docs/README.md and the order in which the
# root CMakeLists.txt adds the libraries differ.
#   cmake -DCMAKELISTS=<root CMakeLists.txt> -DREADME=<docs/README.md> -P CheckFloors.cmake
# The libraries are the folders the root file adds at its top level (lines
# not indented: the fuzz and benchmark builds add theirs inside an if), but
# the build-time tools and the tests, which are no floor. The table's rows
# are those of the "## The floors" section that start with a folder.
foreach(var CMAKELISTS README)
  if(NOT EXISTS "${${var}}")
    message(FATAL_ERROR "CheckFloors: ${var} (${${var}}) not found")
  endif()
endforeach()

file(READ "${CMAKELISTS}" cmake_text)
string(REGEX MATCHALL "(^|\n)add_subdirectory\\([A-Za-z0-9_/]+\\)" added "${cmake_text}")
set(linked "")
foreach(line IN LISTS added)
  string(REGEX REPLACE "^\n?add_subdirectory\\(([A-Za-z0-9_/]+)\\)$" "\\1" folder "${line}")
  if(NOT folder STREQUAL "tools" AND NOT folder STREQUAL "tests")
    list(APPEND linked "${folder}")
  endif()
endforeach()

file(READ "${README}" readme_text)
string(FIND "${readme_text}" "\n## The floors\n" start)
if(start EQUAL -1)
  message(FATAL_ERROR "CheckFloors: ${README} has no \"## The floors\" section")
endif()
string(SUBSTRING "${readme_text}" ${start} -1 section)
string(SUBSTRING "${section}" 1 -1 after_heading)
string(FIND "${after_heading}" "\n## " end)
if(NOT end EQUAL -1)
  string(SUBSTRING "${after_heading}" 0 ${end} section)
endif()
string(REGEX MATCHALL "\n\\| `[A-Za-z0-9_/]+/` \\|" rows "${section}")
set(documented "")
foreach(row IN LISTS rows)
  string(REGEX REPLACE "^\n\\| `([A-Za-z0-9_/]+)/` \\|$" "\\1" folder "${row}")
  list(APPEND documented "${folder}")
endforeach()

if(NOT linked)
  message(FATAL_ERROR "CheckFloors: no library found in ${CMAKELISTS}")
endif()
if(NOT linked STREQUAL documented)
  string(REPLACE ";" ", " linked_text "${linked}")
  string(REPLACE ";" ", " documented_text "${documented}")
  message(FATAL_ERROR "CheckFloors: the floors differ\n"
    "  ${CMAKELISTS} adds: ${linked_text}\n"
    "  ${README} lists:  ${documented_text}")
endif()
list(LENGTH linked floors)
message(STATUS "CheckFloors: ${floors} floors, in the same order")
