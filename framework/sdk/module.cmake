game_module(framework_sdk
  DIRS framework/sdk
  DEPS engine engine_sdk engine_net framework
  LIBS nlohmann_json::nlohmann_json OpenSSL::Crypto Threads::Threads)
