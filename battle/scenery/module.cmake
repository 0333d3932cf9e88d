# The stage scenery: looping map backgrounds and their enemy generation, scrolling-map clips, cut-scene timeline
# hooks, the frame-rate watch and the camera fit.
game_module(battle_scenery
  DIRS battle/scenery
  DEPS battle battle_enemies bullets bullets_effects engine engine_physics engine_tween engine_anim framework controller gameui)
