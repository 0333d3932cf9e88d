game_module(framework
  DIRS framework framework/pool framework/localisation framework/sound framework/collections
  DEPS engine engine_audio engine_ui
  LIBS PkgConfig::PCRE2)
