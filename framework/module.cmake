game_module(framework
  DIRS framework
  DEPS engine engine_audio
  LIBS PkgConfig::PCRE2)
