game_module(engine_sdk
  DIRS platform/sdk
  DEPS engine)
