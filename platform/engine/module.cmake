game_module(engine
  DIRS platform/engine
  LIBS spdlog::spdlog fmt::fmt nlohmann_json::nlohmann_json ICU::uc ICU::i18n Threads::Threads protobuf::libprotobuf)
