# Particle effect events and the small animation and effect utilities.
game_module(bullets_effects
  DIRS bullets/effects
  DEPS engine engine_anim engine_tween framework
  TEST_DEPS bullets)
