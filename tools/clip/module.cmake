# The clip writer: authored clip descriptions to the packed binary layout, for the packing tool and tests.
game_module(clip_tool
  DIRS tools/clip
  DEPS engine)

add_executable(clip_pack ${PROJECT_SOURCE_DIR}/tools/clip_pack.cpp)
game_link_whole(clip_pack clip_tool)
game_warnings(clip_pack)

# A packed clip that no longer matches its description fails the build.
file(GLOB CLIP_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/res/Clips/*.clip.json)
file(GLOB CLIP_PACKS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/res/Clips/*.bytes)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/clip_check.stamp
  COMMAND clip_pack --check ${PROJECT_SOURCE_DIR}/res/Clips
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/clip_check.stamp
  DEPENDS clip_pack ${CLIP_SOURCES} ${CLIP_PACKS}
  COMMENT "Checking the packed clips against res/Clips/*.clip.json"
  VERBATIM)
add_custom_target(clip_check ALL DEPENDS ${PROJECT_BINARY_DIR}/clip_check.stamp)
add_custom_target(clip_write
  COMMAND clip_pack ${PROJECT_SOURCE_DIR}/res/Clips
  DEPENDS clip_pack
  COMMENT "Packing res/Clips"
  VERBATIM)
if(GAME_BUILD_TESTS)
  add_test(NAME clip_pack_check COMMAND clip_pack --check ${PROJECT_SOURCE_DIR}/res/Clips)
endif()
