# The player model: the player's own state, items and records, the run state the controller derives from and
# the interface it implements (IModelHost). Below the controller: nothing here includes controller/.
# Sub-folders join the list as they get sources.
set(model_dirs model)
foreach(sub IN ITEMS model/items model/records model/battle model/links)
  if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${sub})
    list(APPEND model_dirs ${sub})
  endif()
endforeach()
game_module(model
  DIRS ${model_dirs}
  DEPS engine engine_tween engine_ui engine_audio engine_anim engine_net framework framework_data framework_sdk gameui
       protocol
  TEST_DEPS gamedata_tool
  NO_FUNCTION_CHECK)
# The model names table cells by the generated enumerations.
add_dependencies(model gamedata_ids_headers)
# The skill-offer benchmark builds its level table with the tests' table builder, which reports through gtest; a
# build without tests (the release preset) finds gtest for it here.
if(TARGET model_bench)
  if(NOT TARGET GTest::gtest)
    find_package(GTest REQUIRED)
  endif()
  target_link_libraries(model_bench PRIVATE GTest::gtest)
endif()
