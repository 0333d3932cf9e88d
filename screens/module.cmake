game_module(screens
  DIRS screens/startup screens/battle screens/road screens/services screens/equipment screens/offers screens/hangar screens/modes
       screens/shop screens/social
  DEPS engine engine_ui engine_tween engine_anim framework framework_sdk controller gameui persistence online bullets battle
  # The delete-save code is seeded from the cryptographic random source.
  LIBS OpenSSL::Crypto
  # The packaged dialogue assets are of the scenery's asset type.
  TEST_DEPS battle_scenery
  NO_FUNCTION_CHECK)
