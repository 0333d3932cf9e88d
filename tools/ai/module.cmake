# The AI stream writer: the AI record (res/AIData/AIBin.json) in the library's big-endian stream form.
game_module(ai_tool
  DIRS tools/ai
  DEPS framework_data)

add_executable(ai_pack ${PROJECT_SOURCE_DIR}/tools/ai_pack.cpp)
game_link_whole(ai_pack ai_tool)
game_warnings(ai_pack)

# A stream form that no longer matches the record fails the build.
set(AI_RECORD ${PROJECT_SOURCE_DIR}/res/AIData/AIBin.json)
set(AI_STREAM ${PROJECT_SOURCE_DIR}/res/AIData/AIBin_Raw.bytes)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/ai_check.stamp
  COMMAND ai_pack --check ${AI_RECORD} ${AI_STREAM}
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/ai_check.stamp
  DEPENDS ai_pack ${AI_RECORD} ${AI_STREAM}
  COMMENT "Checking res/AIData/AIBin_Raw.bytes against res/AIData/AIBin.json"
  VERBATIM)
add_custom_target(ai_check ALL DEPENDS ${PROJECT_BINARY_DIR}/ai_check.stamp)
add_custom_target(ai_write
  COMMAND ai_pack ${AI_RECORD} ${AI_STREAM}
  DEPENDS ai_pack
  COMMENT "Packing res/AIData/AIBin.json"
  VERBATIM)
if(GAME_BUILD_TESTS)
  add_test(NAME ai_pack_check COMMAND ai_pack --check ${AI_RECORD} ${AI_STREAM})
endif()
