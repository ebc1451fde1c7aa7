# Precompiled headers: the standard library (and, for tests, GoogleTest) parsed once per build and
# shared by every target, instead of once per file. Only third-party headers go in, so a file that
# forgets to include one of ours still fails to compile. Off with -DDD_PCH=OFF.
set(DD_PCH_HEADERS
  <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstring> <filesystem> <fstream>
  <functional> <iostream> <map> <memory> <mutex> <optional> <set> <sstream> <string> <string_view>
  <thread> <tuple> <type_traits> <typeindex> <unordered_map> <unordered_set> <utility> <variant>
  <vector>)

# dd_pch_setup(): the targets that build the shared headers; call once, after finding GoogleTest.
function(dd_pch_setup)
  if(NOT DD_PCH)
    return()
  endif()
  # ccache caches a compile that uses a precompiled header only when told it may; the header is made
  # just before the files that use it, hence the mtime and ctime entries.
  foreach(lang C CXX)
    if(CMAKE_${lang}_COMPILER_LAUNCHER MATCHES "ccache$" AND NOT CMAKE_${lang}_COMPILER_LAUNCHER MATCHES "SLOPPINESS")
      set(CMAKE_${lang}_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
          CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
          ${CMAKE_${lang}_COMPILER_LAUNCHER})
      set(CMAKE_${lang}_COMPILER_LAUNCHER ${CMAKE_${lang}_COMPILER_LAUNCHER} PARENT_SCOPE)
    endif()
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/dd_pch.cpp "// The shared precompiled header is built with this file.\n")
  add_library(dd_pch STATIC ${CMAKE_BINARY_DIR}/dd_pch.cpp)
  target_precompile_headers(dd_pch PRIVATE ${DD_PCH_HEADERS})
  if(DD_BUILD_TESTS)
    file(WRITE ${CMAKE_BINARY_DIR}/dd_pch_test.cpp "// The tests' precompiled header is built with this file.\n")
    add_library(dd_pch_test STATIC ${CMAKE_BINARY_DIR}/dd_pch_test.cpp)
    target_link_libraries(dd_pch_test PRIVATE GTest::gtest)
    target_precompile_headers(dd_pch_test PRIVATE ${DD_PCH_HEADERS} <gtest/gtest.h>)
    # Made for tests/, which is built without the fuzzers' coverage (see the top CMakeLists.txt).
    get_target_property(options dd_pch_test COMPILE_OPTIONS)
    if(options)
      list(REMOVE_ITEM options -fsanitize=fuzzer-no-link)
      set_target_properties(dd_pch_test PROPERTIES COMPILE_OPTIONS "${options}")
    endif()
  endif()
endfunction()

# dd_pch_target(<target>): compiles `target` with the shared precompiled header that fits it.
function(dd_pch_target target)
  if(NOT DD_PCH)
    return()
  endif()
  # GoogleTest's headers depend on its own macros, so whatever links it takes the tests' header.
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  # GCC 12 drops the #pragma GCC diagnostic lines of headers it reads from a precompiled header, and
  # libstdc++ uses them to silence its own false -Warray-bounds and -Wstringop-* reports on inlined
  # std::string code. Those pragmas, restored for the whole file.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
  endif()
  get_target_property(deps ${target} LINK_LIBRARIES)
  if(deps MATCHES "GTest::" AND TARGET dd_pch_test)
    target_precompile_headers(${target} REUSE_FROM dd_pch_test)
  else()
    target_precompile_headers(${target} REUSE_FROM dd_pch)
  endif()
endfunction()

# dd_library(<target> [DEPS <targets...>])
# One library target per source folder: every .cpp in the calling folder.
function(dd_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    dd_pch_target(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# dd_test(<name> [DEPS <targets...>])
# One test program per test folder: every .cpp in the calling folder, run through CTest.
function(dd_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_support GTest::gtest GTest::gtest_main)
  dd_pch_target(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()

# dd_optimised_in_debug(<sources...>)
# Pure number crunching that every scene build runs (mesh generation, procedural pictures) is compiled
# optimised even in an unoptimised build, so sanitised test runs do not spend most of their time
# there. Such files skip the precompiled header, which was made without optimisation.
function(dd_optimised_in_debug)
  if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS "-O2" SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()
