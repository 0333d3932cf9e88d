game_module(battle
  DIRS battle battle/player battle/pickups battle/effects
  DEPS engine engine_physics engine_tween engine_anim engine_graph framework controller bullets bullets_effects)
