# Compiler settings shared by every target.
find_program(CCACHE_PROGRAM ccache)
set(TW_CCACHE_SIZE "20G" CACHE STRING "Size of the compiler cache (several trees and builds share it)")
if(CCACHE_PROGRAM)
  # Paths under the tree's root are hashed relative to it and the working
  # folder is not hashed, so a fresh clone elsewhere on the machine (CI's)
  # reuses what this tree compiled. Nothing compiled may name an absolute
  # path of the tree (tests read theirs at run time).
  find_program(ENV_PROGRAM env REQUIRED)
  # A precompiled header is hashed by its bytes, which the cache keeps
  # too; its defines and the time macros need not be checked again.
  set(tw_ccache "${ENV_PROGRAM}" "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" "CCACHE_NOHASHDIR=1"
    "CCACHE_SLOPPINESS=pch_defines,time_macros"
    "CCACHE_MAXSIZE=${TW_CCACHE_SIZE}" "${CCACHE_PROGRAM}")
  set(CMAKE_C_COMPILER_LAUNCHER ${tw_ccache})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${tw_ccache})
endif()

# Asserts stay on in every build type. Line tables are enough for stack
# traces, sanitizer reports and stepping by line and cost a fifth less to
# compile than full debug information; TW_DEBUG_INFO=-g gives gdb the
# variables too.
set(TW_DEBUG_INFO "-g1" CACHE STRING "Debug information of the optimised builds (-g1 line tables, -g full)")
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 ${TW_DEBUG_INFO}")
set(CMAKE_C_FLAGS_RELWITHDEBINFO "-O2 ${TW_DEBUG_INFO}")

add_compile_options(-Wall -Wextra -Werror -ffp-contract=off)

# Test code (tw_test, tests/support) in the normal build: optimised for
# debugging, with line tables only. Half the compile time of -O2 -g; the
# libraries under test keep their flags, and the sanitizer build compiles
# the tests as it does the libraries.
set(TW_TEST_COMPILE_OPTIONS "")
if(NOT TW_SANITIZE AND NOT TW_FUZZ)
  set(TW_TEST_COMPILE_OPTIONS "$<$<CONFIG:RelWithDebInfo>:-Og;-g1>")
endif()

# mold links a whole-tree test binary in about a second of wall time where
# ld.bfd takes ten (scripts/setup installs it; without it ld.bfd is used).
# --no-fork keeps its work in the linking process, so CPU figures count it.
find_program(TW_MOLD ld.mold)
if(TW_MOLD)
  add_link_options(-fuse-ld=mold LINKER:--no-fork LINKER:--threads=4)
endif()

# A test binary links most of the tree (0.8 GB of linker memory with line
# tables, 2 GB with full debug information): four links at a time keep a
# build, or several on one machine, out of swap.
set_property(GLOBAL APPEND PROPERTY JOB_POOLS tw_link=4)
set(CMAKE_JOB_POOL_LINK tw_link)

# Libraries are thin archives: they name their objects instead of copying
# them, so a changed object is archived again at once (a copying archive of
# the play library took 1.5 s) and the folder holds each object once.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_C_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_C_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

# Debug sections are the bulk of a test binary: zstd makes a 135 MB one
# 50 MB for 0.2 s of linking (gdb and addr2line read it). The sanitizer
# builds keep theirs plain.
if(NOT TW_SANITIZE AND NOT TW_FUZZ)
  add_link_options(LINKER:--compress-debug-sections=zstd)
endif()

if(TW_SANITIZE)
  # -O0: every file compiles in three quarters of -O1's time under
  # instrumentation (this build compiles each alone); its tests take about
  # twice as long, which their shards spread over the machine. The normal
  # build's -O2 keeps the warnings only an optimiser gives.
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O0 ${TW_DEBUG_INFO}")
  set(CMAKE_C_FLAGS_RELWITHDEBINFO "-O0 ${TW_DEBUG_INFO}")
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Fuzz targets: every object instrumented for libFuzzer and the sanitizers;
# the targets themselves link the fuzzer's main (tests/CMakeLists.txt).
if(TW_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TW_FUZZ needs clang (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
