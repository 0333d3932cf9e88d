game_module(engine
  DIRS platform/engine
  LIBS spdlog::spdlog fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)
