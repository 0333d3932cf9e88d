game_module(bullets
  DIRS bullets
  DEPS engine engine_physics engine_tween engine_anim engine_graph framework gamecore)
