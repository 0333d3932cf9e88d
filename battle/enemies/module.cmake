game_module(battle_enemies
  DIRS battle/ai battle/ai/tasks battle/enemies
  DEPS battle bullets bullets_clip bullets_tasks engine engine_physics engine_tween engine_anim engine_graph framework framework_data controller
  TEST_DEPS gamedata_tool)
