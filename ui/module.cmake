game_module(gameui
  DIRS ui ui/actions ui/extenders ui/tutorial
  DEPS engine engine_ui engine_tween engine_anim framework)

# Holder classes of the shared windows with named children; the hand-written classes derive from them.
include(${PROJECT_SOURCE_DIR}/tools/ui_codegen/UiCodegen.cmake)
game_generate_ui_holders(gameui
  TEMPLATES res/UI/Windows/UI_Tips_ExitGame.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  NAMESPACE game)
# Modules and tests that include a hand-written window class reach its generated base too.
target_include_directories(gameui PUBLIC ${PROJECT_BINARY_DIR}/generated)
