game_module(engine_graph
  DIRS platform/graph
  DEPS engine)
