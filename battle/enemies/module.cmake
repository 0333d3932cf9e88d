game_module(battle_enemies
  DIRS battle/ai battle/enemies
  DEPS battle bullets bullets_clip engine engine_physics engine_tween engine_anim engine_graph framework framework_data controller)
