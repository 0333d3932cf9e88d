game_module(screens
  DIRS screens/startup screens/battle screens/road screens/services
  DEPS engine engine_ui engine_tween engine_anim framework framework_sdk controller gameui persistence online)
