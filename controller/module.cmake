# The game controller: owns the player model and implements its host interface (model/IModelHost.h); reaches the
# subsystems above it through the links of controller/links/. Sub-folders join the list as they get sources.
set(controller_dirs controller)
foreach(sub IN ITEMS controller/links controller/battle controller/endless controller/modes controller/services)
  if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${sub})
    list(APPEND controller_dirs ${sub})
  endif()
endforeach()
game_module(controller
  DIRS ${controller_dirs}
  DEPS model engine engine_tween engine_ui engine_audio engine_anim framework framework_data framework_sdk gameui
       protocol
  TEST_DEPS gamedata_tool
  NO_FUNCTION_CHECK)
add_dependencies(controller gamedata_ids_headers)
