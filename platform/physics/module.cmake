game_module(engine_physics
  DIRS platform/physics
  DEPS engine)
