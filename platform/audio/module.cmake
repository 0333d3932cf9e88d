game_module(engine_audio
  DIRS platform/audio
  DEPS engine)
