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
  TEST_DEPS gamedata_tool)
# The model names table cells by the generated enumerations.
add_dependencies(model gamedata_ids_headers)
# Clang 14 cannot emit the function-type check together with the fuzz build's coverage in some routines
# ("Cannot represent a difference across sections"); as in the controller, that one check is off here.
# The targets that make the test host (saved items, store prices, time-limit boxes) hit the same limit in its routines.
if(GAME_BUILD_FUZZERS)
  target_compile_options(model PRIVATE -fno-sanitize=function)
  foreach(fuzzer IN ITEMS BaseItemDataFuzz StorePricesFuzz TimeLimitBoxFuzz)
    target_compile_options(${fuzzer} PRIVATE -fno-sanitize=function)
  endforeach()
endif()
