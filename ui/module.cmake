game_module(gameui
  DIRS ui ui/tutorial
  DEPS engine engine_ui engine_tween framework)
