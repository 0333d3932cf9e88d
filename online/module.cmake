# The online services: the backend client (identity, envelope, request nodes, retry cache) and asset
# delivery (bundle lists, downloads, MD5 checks, stage containers, keyed assets).
game_module(online
  DIRS online online/net online/bundles online/chat
  DEPS engine engine_net framework framework_sdk model controller gameui persistence protocol
  LIBS OpenSSL::Crypto
  TEST_DEPS bundle_tool
  NO_FUNCTION_CHECK)

# The packaged bundle list names the packaged game data by the MD5 of its files; the tests' bundles are written
# by the bundle packer from their folders. The check fails when either is out of date; bundles_write refreshes both.
set(online_bundle_data ${PROJECT_SOURCE_DIR}/online/tests/data)
set(online_test_bundles stage_03 stage_04 map_01 map_02 endless_0 tower_0 activity_2)
set(online_bundle_args)
foreach(b IN LISTS online_test_bundles)
  list(APPEND online_bundle_args ${b}=${online_bundle_data}/bundles/src/${b})
endforeach()
set(online_packaged_args --list ${PROJECT_SOURCE_DIR}/res/Dependence.json
    gamedata=${PROJECT_SOURCE_DIR}/res/GameData.json gamedatavorn=${PROJECT_SOURCE_DIR}/res/GameDataVorn.json)
set(online_test_args --out ${online_bundle_data}/bundles --list ${online_bundle_data}/Dependence.json
    ${online_bundle_args})
add_custom_target(bundles_write
  COMMAND bundle_pack ${online_packaged_args}
  COMMAND bundle_pack ${online_test_args}
  DEPENDS bundle_pack
  COMMENT "Writing the bundle lists and the tests' bundles"
  VERBATIM)
if(GAME_BUILD_TESTS)
  add_test(NAME bundle_pack_check_packaged COMMAND bundle_pack --check ${online_packaged_args})
  add_test(NAME bundle_pack_check_test_bundles COMMAND bundle_pack --check ${online_test_args})
endif()

