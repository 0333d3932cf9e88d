# Behaviour-graph tasks that script emitters, groups and moving objects.
game_module(bullets_tasks
  DIRS bullets/tasks
  DEPS engine engine_physics engine_graph engine_tween framework bullets)
