set(screens_dirs screens/startup screens/menu screens/battle screens/stages screens/road screens/wiring screens/equipment screens/offers
                 screens/hangar screens/modes screens/chests screens/shop screens/social)
game_module(screens
  DIRS ${screens_dirs}
  DEPS engine engine_ui engine_tween engine_anim framework framework_sdk controller gameui persistence online bullets battle
  # The delete-save code is seeded from the cryptographic random source.
  LIBS OpenSSL::Crypto
  # The packaged dialogue assets are of the scenery's asset type.
  TEST_DEPS battle_scenery
  NO_FUNCTION_CHECK)

# The holder classes the windows and widgets derive from, one from each template their classes include.
include(${PROJECT_SOURCE_DIR}/tools/ui_codegen/UiCodegen.cmake)
game_ui_holders_of(screens ${screens_dirs})
