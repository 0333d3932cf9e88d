# Build-time tools. The data packer turns the authored table folders into the packed
# containers in res/; the check fails the build when a table is wrong or a packed
# file no longer matches its sources.
game_module(gamedata_tool
  DIRS tools/gamedata
  DEPS framework_data)

add_executable(gamedata_pack ${PROJECT_SOURCE_DIR}/tools/gamedata_pack.cpp)
game_link_whole(gamedata_pack gamedata_tool)
game_warnings(gamedata_pack)

set(GAME_DATA_PACKS
  ${PROJECT_SOURCE_DIR}/res/GameData ${PROJECT_SOURCE_DIR}/res/GameData.json
  ${PROJECT_SOURCE_DIR}/res/GameDataVorn ${PROJECT_SOURCE_DIR}/res/GameDataVorn.json)
file(GLOB GAME_DATA_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/res/GameData/*.csv ${PROJECT_SOURCE_DIR}/res/GameData/*.json
  ${PROJECT_SOURCE_DIR}/res/GameDataVorn/*.csv ${PROJECT_SOURCE_DIR}/res/GameDataVorn/*.json
  ${PROJECT_SOURCE_DIR}/res/AIData/*.json)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/gamedata_check.stamp
  COMMAND gamedata_pack --check --res ${PROJECT_SOURCE_DIR}/res ${GAME_DATA_PACKS}
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/gamedata_check.stamp
  DEPENDS gamedata_pack ${GAME_DATA_SOURCES} ${PROJECT_SOURCE_DIR}/res/GameData.json
          ${PROJECT_SOURCE_DIR}/res/GameDataVorn.json
  COMMENT "Checking the packed data tables against res/GameData and res/GameDataVorn"
  VERBATIM)
add_custom_target(gamedata_check ALL DEPENDS ${PROJECT_BINARY_DIR}/gamedata_check.stamp)
add_custom_target(gamedata_write
  COMMAND gamedata_pack --res ${PROJECT_SOURCE_DIR}/res ${GAME_DATA_PACKS}
  DEPENDS gamedata_pack
  COMMENT "Packing res/GameData and res/GameDataVorn"
  VERBATIM)
if(GAME_BUILD_TESTS)
  add_test(NAME gamedata_pack_check
    COMMAND gamedata_pack --check --res ${PROJECT_SOURCE_DIR}/res ${GAME_DATA_PACKS}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endif()
# The table and column enumerations of the two containers, generated from the table headers into the
# build tree; game code names cells by them, so a renamed column fails the build where it is read.
add_executable(gamedata_ids ${PROJECT_SOURCE_DIR}/tools/gamedata_ids.cpp)
game_link_whole(gamedata_ids gamedata_tool)
game_warnings(gamedata_ids)
set(GAME_DATA_ID_HEADERS ${PROJECT_BINARY_DIR}/generated/GameDataId.h ${PROJECT_BINARY_DIR}/generated/VornGameDataId.h)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/gamedata_ids.stamp
  BYPRODUCTS ${GAME_DATA_ID_HEADERS}
  COMMAND gamedata_ids --res ${PROJECT_SOURCE_DIR}/res
          GameDataId ${PROJECT_SOURCE_DIR}/res/GameData ${PROJECT_BINARY_DIR}/generated/GameDataId.h
          VornGameDataId ${PROJECT_SOURCE_DIR}/res/GameDataVorn ${PROJECT_BINARY_DIR}/generated/VornGameDataId.h
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/gamedata_ids.stamp
  DEPENDS gamedata_ids ${GAME_DATA_SOURCES}
  COMMENT "Generating GameDataId.h and VornGameDataId.h from the table headers"
  VERBATIM)
add_custom_target(gamedata_ids_headers DEPENDS ${PROJECT_BINARY_DIR}/gamedata_ids.stamp)
include(${PROJECT_SOURCE_DIR}/tools/ui_codegen/UiCodegen.cmake)
# The bundle packer: asset bundles from folders, their MD5s, and the bundle lists that name them.
game_module(bundle_tool
  DIRS tools/bundle
  LIBS nlohmann_json::nlohmann_json OpenSSL::Crypto)
add_executable(bundle_pack ${PROJECT_SOURCE_DIR}/tools/bundle_pack.cpp)
game_link_whole(bundle_pack bundle_tool)
game_warnings(bundle_pack)
