# The player model and the game controller are one library: they call each other both ways
# (the controller owns the model; the model reaches the controller through its singleton).
# Sub-folders join the list as they get sources.
set(gamecore_dirs model controller)
foreach(sub IN ITEMS model/items model/records model/battle controller/links controller/battle controller/services)
  if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${sub})
    list(APPEND gamecore_dirs ${sub})
  endif()
endforeach()
game_module(gamecore
  DIRS ${gamecore_dirs}
  DEPS engine engine_tween engine_ui engine_audio engine_anim framework framework_data framework_sdk gameui protocol
  TEST_DEPS gamedata_tool)
# The model and the controller name table cells by the generated enumerations.
add_dependencies(gamecore gamedata_ids_headers)
