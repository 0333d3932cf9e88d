# One static library per source folder, with its tests and benchmarks beside it.
#
#   game_module(<target>
#     DIRS <folder>...            sources: <folder>/*.cpp (tests/ and bench/ excluded)
#     [EXTRA_SOURCES <file>...]   generated or hand-picked sources
#     [DEPS <target>...]          project modules this one uses
#     [LIBS <target>...]          external libraries (protobuf, spdlog, ...)
#     [TEST_DEPS <target>...]     extra dependencies of the test executable
#     [NO_FUNCTION_CHECK])        fuzz build: the function-type sanitizer check off for the library and its
#                                 fuzz targets. Clang 14 cannot emit it with coverage in some large
#                                 routines ("Cannot represent a difference across sections").
#
# Executables (the game, tests, benchmarks) link every project module they
# reach whole (game_link_whole), so that types which register themselves from a
# static initialiser (components, assets, windows) are never dropped by the
# linker just because no code names them. Modules link each other normally.
#
# <folder>/tests/*.cpp become <target>_tests (registered with CTest),
# <folder>/bench/*.cpp become <target>_bench (run by hand, never by CTest),
# <folder>/fuzz/*.cpp become one libFuzzer executable each, named after the
# file (fuzz/LoginReplyFuzz.cpp gives LoginReplyFuzz), when GAME_BUILD_FUZZERS
# is on (the fuzz preset). Each is listed in <build>/fuzz_targets.txt for
# scripts/fuzz.sh and the CI smoke.
include_guard(GLOBAL)

function(game_warnings target)
  if(MSVC)
    return()
  endif()
  # -Wshadow=local is GCC's alone.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers
                                           $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)
  if(GAME_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# The module and every module it reaches, remembered on the target.
function(game_record_closure target)
  set(closure ${target})
  foreach(dep IN LISTS ARGN)
    if(TARGET ${dep})
      get_target_property(dep_closure ${dep} GAME_CLOSURE)
      if(dep_closure)
        list(APPEND closure ${dep_closure})
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES closure)
  set_target_properties(${target} PROPERTIES GAME_CLOSURE "${closure}")
endfunction()

# Links `exe` with the given targets; the project modules among them, and all
# they reach, are linked whole (each archive once, in one group).
function(game_link_whole exe)
  set(modules)
  set(others)
  foreach(t IN LISTS ARGN)
    set(t_closure)
    if(TARGET ${t})
      get_target_property(t_closure ${t} GAME_CLOSURE)
    endif()
    if(t_closure)
      list(APPEND modules ${t_closure})
    else()
      list(APPEND others ${t})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES modules)
  target_link_libraries(${exe} PRIVATE ${modules} ${others})
  set(archives)
  foreach(m IN LISTS modules)
    get_target_property(m_type ${m} TYPE)
    if(m_type STREQUAL "STATIC_LIBRARY")
      list(APPEND archives "$<TARGET_FILE:${m}>")
    endif()
  endforeach()
  if(archives)
    # The archives come again, normally, from target_link_libraries above; by
    # then every member is already in, so nothing is pulled twice.
    target_link_options(${exe} PRIVATE "LINKER:--whole-archive" ${archives} "LINKER:--no-whole-archive")
  endif()
endfunction()

# Replaces the sources in `var` by batches of up to GAME_UNIT_BATCH of them, each compiled as one unit
# (scripts/unit_batches.py; generated sources stay apart). Any edit of a member plans again, so a name that
# two members come to share splits their batch before it is compiled.
function(game_batch_sources var target)
  set(own)
  set(generated)
  foreach(source IN LISTS ARGN)
    cmake_path(IS_PREFIX PROJECT_BINARY_DIR "${source}" NORMALIZE in_build)
    if(in_build)
      list(APPEND generated ${source})
    else()
      list(APPEND own ${source})
    endif()
  endforeach()
  execute_process(
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/unit_batches.py ${PROJECT_BINARY_DIR}/unit-batches
            ${target} ${PROJECT_SOURCE_DIR} ${GAME_UNIT_BATCH} ${own}
    OUTPUT_VARIABLE batches RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "scripts/unit_batches.py could not plan ${target}'s batches")
  endif()
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${own})
  set(${var} ${batches} ${generated} PARENT_SCOPE)
endfunction()

function(game_module target)
  cmake_parse_arguments(GM "NO_FUNCTION_CHECK" "" "DIRS;EXTRA_SOURCES;DEPS;LIBS;TEST_DEPS" ${ARGN})
  set(sources ${GM_EXTRA_SOURCES})
  set(deps ${GM_LIBS} ${GM_DEPS})
  set(tests)
  set(benches)
  set(fuzzers)
  foreach(dir IN LISTS GM_DIRS)
    file(GLOB dir_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    file(GLOB dir_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/tests/*.cpp)
    file(GLOB dir_benches CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/bench/*.cpp)
    file(GLOB dir_fuzzers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/fuzz/*.cpp)
    list(APPEND sources ${dir_sources})
    list(APPEND tests ${dir_tests})
    list(APPEND benches ${dir_benches})
    list(APPEND fuzzers ${dir_fuzzers})
  endforeach()

  if(sources AND GAME_UNIT_BATCH GREATER 1)
    game_batch_sources(sources ${target} ${sources})
  endif()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${target} PUBLIC ${deps})
    game_warnings(${target})
    if(GAME_BUILD_FUZZERS AND GM_NO_FUNCTION_CHECK)
      target_compile_options(${target} PRIVATE -fno-sanitize=function)
    endif()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${target} INTERFACE ${deps})
  endif()
  game_record_closure(${target} ${GM_DEPS})

  if(tests AND GAME_BUILD_TESTS)
    add_executable(${target}_tests ${tests})
    target_link_libraries(${target}_tests PRIVATE test_support test_neutral_links GTest::gmock GTest::gtest_main)
    game_link_whole(${target}_tests ${target} ${GM_TEST_DEPS})
    game_warnings(${target}_tests)
    gtest_discover_tests(${target}_tests
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      PROPERTIES ENVIRONMENT "GAME_RES_ROOT=${PROJECT_SOURCE_DIR}/res"
      DISCOVERY_TIMEOUT 60)
  endif()

  if(benches AND GAME_BUILD_BENCHMARKS)
    add_executable(${target}_bench ${benches})
    target_link_libraries(${target}_bench PRIVATE test_support test_neutral_links bench_allocations
                                                  benchmark::benchmark_main)
    game_link_whole(${target}_bench ${target} ${GM_TEST_DEPS})
    game_warnings(${target}_bench)
  endif()

  if(GAME_BUILD_FUZZERS)
    foreach(source IN LISTS fuzzers)
      get_filename_component(name ${source} NAME_WE)
      add_executable(${name} ${source})
      target_link_libraries(${name} PRIVATE test_support test_neutral_links)
      game_link_whole(${name} ${target} ${GM_TEST_DEPS})
      target_link_options(${name} PRIVATE -fsanitize=fuzzer)
      game_warnings(${name})
      if(GM_NO_FUNCTION_CHECK)
        target_compile_options(${name} PRIVATE -fno-sanitize=function)
      endif()
      file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
      set_property(GLOBAL APPEND PROPERTY GAME_FUZZ_TARGETS "${name} ${relative}")
      add_dependencies(fuzzers ${name})
    endforeach()
  endif()
endfunction()
