game_module(engine_net
  DIRS platform/net
  DEPS engine
  LIBS CURL::libcurl Threads::Threads)
