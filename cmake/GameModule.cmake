# One static library per source folder, with its tests and benchmarks beside it.
#
#   game_module(<target>
#     DIRS <folder>...            sources: <folder>/*.cpp (tests/ and bench/ excluded)
#     [EXTRA_SOURCES <file>...]   generated or hand-picked sources
#     [DEPS <target>...]          project modules this one uses
#     [LIBS <target>...]          external libraries (protobuf, spdlog, ...)
#     [TEST_DEPS <target>...])    extra dependencies of the test executable
#
# Project modules are linked whole, so that types which register themselves
# from a static initialiser (components, assets, windows) are never dropped by
# the linker just because no code names them.
#
# <folder>/tests/*.cpp become <target>_tests (registered with CTest),
# <folder>/bench/*.cpp become <target>_bench (run by hand, never by CTest).
include_guard(GLOBAL)

function(game_warnings target)
  if(MSVC)
    return()
  endif()
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor
                                           -Wno-missing-field-initializers)
  if(GAME_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

function(game_module target)
  cmake_parse_arguments(GM "" "" "DIRS;EXTRA_SOURCES;DEPS;LIBS;TEST_DEPS" ${ARGN})
  set(sources ${GM_EXTRA_SOURCES})
  set(deps ${GM_LIBS})
  foreach(dep IN LISTS GM_DEPS)
    list(APPEND deps "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
  endforeach()
  set(tests)
  set(benches)
  foreach(dir IN LISTS GM_DIRS)
    file(GLOB dir_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    file(GLOB dir_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/tests/*.cpp)
    file(GLOB dir_benches CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/bench/*.cpp)
    list(APPEND sources ${dir_sources})
    list(APPEND tests ${dir_tests})
    list(APPEND benches ${dir_benches})
  endforeach()

  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${target} PUBLIC ${deps})
    game_warnings(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${target} INTERFACE ${deps})
  endif()

  if(tests AND GAME_BUILD_TESTS)
    add_executable(${target}_tests ${tests})
    target_link_libraries(${target}_tests PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>" test_support ${GM_TEST_DEPS} GTest::gmock GTest::gtest_main)
    game_warnings(${target}_tests)
    gtest_discover_tests(${target}_tests
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      PROPERTIES ENVIRONMENT "GAME_RES_ROOT=${PROJECT_SOURCE_DIR}/res"
      DISCOVERY_TIMEOUT 60)
  endif()

  if(benches AND GAME_BUILD_BENCHMARKS)
    add_executable(${target}_bench ${benches})
    target_link_libraries(${target}_bench PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>" test_support ${GM_TEST_DEPS} benchmark::benchmark_main)
    game_warnings(${target}_bench)
  endif()
endfunction()
