game_module(framework
  DIRS framework framework/pool framework/localisation framework/sound framework/collections
  DEPS engine engine_physics engine_audio engine_ui
  LIBS PkgConfig::PCRE2)
