game_module(framework
  DIRS framework
  DEPS engine engine_audio engine_ui
  LIBS PkgConfig::PCRE2)
