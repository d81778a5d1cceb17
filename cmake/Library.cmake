# tw_library(NAME DIR [DEPS ...] [EXCLUDE subdir ...]): a static library made of every .cpp under DIR.
# Sources are globbed so that sub-modules can be added without touching this file.
# EXCLUDE leaves out sub-folders that are libraries of their own.
function(tw_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  foreach(sub ${ARG_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${dir}/${sub}/")
  endforeach()
  if(NOT srcs)
    # A library whose folder has no code yet still links.
    set(empty "${PROJECT_BINARY_DIR}/empty/${name}.cpp")
    file(WRITE "${empty}" "// ${name} has no sources yet\n")
    set(srcs "${empty}")
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}/generated")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  set_property(GLOBAL APPEND PROPERTY TW_ALL_LIBRARIES ${name})
endfunction()

# Links every project library whole into an executable, so that types that
# register themselves by name at start-up are never dropped by the linker.
# Each archive is named once, ahead of the normal link order, so no object
# is linked twice.
function(tw_link_whole target)
  get_property(libs GLOBAL PROPERTY TW_ALL_LIBRARIES)
  set(files "")
  foreach(lib ${libs})
    list(APPEND files "$<TARGET_FILE:${lib}>")
  endforeach()
  target_link_options(${target} PRIVATE "LINKER:--whole-archive" ${files} "LINKER:--no-whole-archive")
  target_link_libraries(${target} PRIVATE ${libs})
  add_dependencies(${target} ${libs})
endfunction()

# tw_test(NAME DIR [DEPS ...]): one GoogleTest binary per library, run by CTest.
function(tw_test name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} tw_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  tw_link_whole(${name})
  target_compile_options(${name} PRIVATE ${TW_TEST_COMPILE_OPTIONS})
  add_test(NAME ${name} COMMAND ${name})
  # Paths reach the tests at run time (tests/support/BuildPaths.h), so objects
  # carry none and the compiler cache serves every clone of the tree.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;TW_CONTENT_DIR=${PROJECT_BINARY_DIR}/content;TW_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
