game_module(bullets
  DIRS bullets
  DEPS engine engine_physics engine_tween engine_anim engine_graph framework controller)

# Benchmark-only peers (installed by `scripts/setup.sh bench`): the broadphase comparison needs Box2D and Chipmunk.
if(TARGET bullets_bench)
  find_library(BULLETS_PEER_BOX2D box2d)
  find_library(BULLETS_PEER_CHIPMUNK chipmunk)
  if(BULLETS_PEER_BOX2D AND BULLETS_PEER_CHIPMUNK)
    target_link_libraries(bullets_bench PRIVATE ${BULLETS_PEER_BOX2D} ${BULLETS_PEER_CHIPMUNK})
    target_compile_definitions(bullets_bench PRIVATE BULLETS_BENCH_PEERS=1)
  endif()
  # The pattern comparison runs BulletML files through libbulletml.
  find_library(BULLETS_PEER_BULLETML bulletml)
  if(BULLETS_PEER_BULLETML)
    target_link_libraries(bullets_bench PRIVATE ${BULLETS_PEER_BULLETML})
    target_compile_definitions(bullets_bench PRIVATE BULLETS_BENCH_BULLETML=1)
  endif()
endif()
