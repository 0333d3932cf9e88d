# The executable links every library module whole, so each module's
# self-registering types (components, assets, windows) are present; build-time
# tool libraries are left out.
add_executable(game ${PROJECT_SOURCE_DIR}/app/main.cpp)
get_property(game_all_targets DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
set(game_modules)
foreach(t IN LISTS game_all_targets)
  get_target_property(t_closure ${t} GAME_CLOSURE)
  if(t_closure AND NOT t MATCHES "_tool$")
    list(APPEND game_modules ${t})
  endif()
endforeach()

if(GAME_BUILD_TESTS)
  # Types that exist only for tests (a behaviour that throws each frame). The game of a build with tests links
  # them, so a test can run the real executable on a scene of the tests' own data (app/tests/data/Scenes); a build
  # without tests, such as the release preset, ships without them.
  file(GLOB game_test_type_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/tests/types/*.cpp)
  add_library(game_test_types STATIC ${game_test_type_sources})
  target_link_libraries(game_test_types PUBLIC engine)
  game_record_closure(game_test_types engine)
  game_warnings(game_test_types)
  game_link_whole(game ${game_modules} game_test_types)
else()
  game_link_whole(game ${game_modules})
endif()
game_warnings(game)

if(GAME_BUILD_TESTS)
  # Checks of the whole engine layer and of the packaged content, linked as the game links it.
  file(GLOB app_test_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/tests/*.cpp)
  add_executable(app_tests ${app_test_sources})
  target_link_libraries(app_tests PRIVATE test_support GTest::gmock GTest::gtest_main)
  game_link_whole(app_tests ${game_modules})
  game_warnings(app_tests)
  # The run command's test starts the game beside it.
  add_dependencies(app_tests game)
  gtest_discover_tests(app_tests
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "GAME_RES_ROOT=${PROJECT_SOURCE_DIR}/res"
    DISCOVERY_TIMEOUT 60)
  # Records the finger of a battle of the packaged road (run by hand, never by CTest; app/README.md).
  add_executable(road_recorder ${PROJECT_SOURCE_DIR}/app/tools/RoadRecorder.cpp)
  target_link_libraries(road_recorder PRIVATE test_support)
  game_link_whole(road_recorder ${game_modules})
  game_warnings(road_recorder)
  add_test(NAME GameRun.AnExceptionEachFrameIsLoggedAndTheRunEndsByItsTimeLimit
           COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:game> -DRES=${PROJECT_SOURCE_DIR}/res
                   -DSCENES=${PROJECT_SOURCE_DIR}/app/tests/data/Scenes -DWORK=${CMAKE_CURRENT_BINARY_DIR}/ThrowingRun
                   -P ${PROJECT_SOURCE_DIR}/app/tests/ThrowingRun.cmake)
endif()

if(GAME_BUILD_BENCHMARKS)
  # Whole runs of the packaged game (run by hand, never by CTest).
  file(GLOB app_bench_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/bench/*.cpp)
  add_executable(app_bench ${app_bench_sources})
  target_link_libraries(app_bench PRIVATE test_support benchmark::benchmark_main)
  game_link_whole(app_bench ${game_modules})
  game_warnings(app_bench)
endif()
