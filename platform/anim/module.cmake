game_module(engine_anim
  DIRS platform/anim
  DEPS engine engine_tween engine_ui engine_audio)
