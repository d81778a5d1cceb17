# A precompiled header of the standard library and the few outside headers
# nearly every file includes (json_fwd, glm's vectors; gtest for tests). A
# file of this tree parses about 100,000 lines of them first: precompiled,
# a file compiles a sixth faster. Only the normal build uses it; the
# sanitizer and fuzz builds compile without it, every library file alone,
# so a file that misses an include of its own still fails there.
#
# One header serves every library and program (tw_pch) and one every test
# (tw_test_pch): gcc takes a precompiled header only where the macros it
# tested are defined the same, so _REENTRANT, which SDL's flags define and
# the C library's headers test, is defined everywhere (it changes nothing
# under _GNU_SOURCE). The compiler cache keeps the header's .gch too, so a
# fresh clone gets the same bytes and its files hit the cache.
if(TW_SANITIZE OR TW_FUZZ OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(tw_pch_default OFF)
else()
  set(tw_pch_default ON)
endif()
option(TW_PCH "Compile the standard headers once per build (the normal gcc build)" ${tw_pch_default})

set(TW_PCH_HEADERS
  <algorithm> <array> <cassert> <chrono> <cmath> <cstdint> <cstdio> <cstdlib> <cstring>
  <exception> <filesystem> <functional> <iomanip> <iterator> <limits> <map> <memory>
  <optional> <ranges> <set> <span> <sstream> <stdexcept> <string> <string_view> <tuple>
  <type_traits> <typeindex> <unordered_map> <utility> <variant> <vector> <coroutine>
  <nlohmann/json_fwd.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>)

if(TW_PCH)
  add_compile_definitions(_REENTRANT)
  set(tw_pch_source "${PROJECT_BINARY_DIR}/pch/pch.cpp")
  file(WRITE "${tw_pch_source}" "// The precompiled headers' own target.\n")
  add_library(tw_pch OBJECT "${tw_pch_source}")
  target_link_libraries(tw_pch PRIVATE nlohmann_json::nlohmann_json)
  target_precompile_headers(tw_pch PRIVATE ${TW_PCH_HEADERS})
  add_library(tw_test_pch OBJECT "${tw_pch_source}")
  target_link_libraries(tw_test_pch PRIVATE nlohmann_json::nlohmann_json GTest::gtest)
  target_compile_options(tw_test_pch PRIVATE ${TW_TEST_COMPILE_OPTIONS})
  target_precompile_headers(tw_test_pch PRIVATE ${TW_PCH_HEADERS} <gtest/gtest.h>)
  if(CMAKE_CXX_COMPILER_LAUNCHER)
    set_target_properties(tw_pch tw_test_pch PROPERTIES
      CXX_COMPILER_LAUNCHER "${CMAKE_CURRENT_LIST_DIR}/pch-launcher;${CMAKE_CXX_COMPILER_LAUNCHER}")
  endif()
endif()

# tw_use_pch(TARGET [TEST]): TARGET's files start from the precompiled header
# (the tests' one with TEST).
function(tw_use_pch target)
  if(NOT TW_PCH)
    return()
  endif()
  if("${ARGN}" STREQUAL "TEST")
    target_precompile_headers(${target} REUSE_FROM tw_test_pch)
  else()
    target_precompile_headers(${target} REUSE_FROM tw_pch)
  endif()
endfunction()
