game_module(battle
  DIRS battle battle/player battle/pickups
  DEPS engine engine_physics engine_tween engine_anim engine_graph framework gamecore bullets bullets_effects)
