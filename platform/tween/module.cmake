game_module(engine_tween
  DIRS platform/tween
  DEPS engine)
