game_module(engine_ui
  DIRS platform/ui
  DEPS engine engine_tween)

include(${PROJECT_SOURCE_DIR}/tools/ui_codegen/UiCodegen.cmake)
if(TARGET engine_ui_tests)
  game_generate_ui_holders(engine_ui_tests TEMPLATES platform/ui/tests/data/UI_SampleDialog.json)
endif()
