# Sprite-frame clips: the binary reader, the clip file and its asset, the clip player and its timeline tracks.
game_module(bullets_clip
  DIRS bullets/clip
  DEPS engine engine_anim
  TEST_DEPS clip_tool)
