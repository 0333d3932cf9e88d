# The data-table container and its stored forms. The protobuf schema is compiled
# here; its generated sources are third-party style code, built without warnings.
set(GAME_DATA_PROTO ${PROJECT_SOURCE_DIR}/framework/data/GameDataProto.proto)
set(GAME_DATA_PROTO_OUT ${PROJECT_BINARY_DIR}/generated)
add_custom_command(
  OUTPUT ${GAME_DATA_PROTO_OUT}/GameDataProto.pb.cc ${GAME_DATA_PROTO_OUT}/GameDataProto.pb.h
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GAME_DATA_PROTO_OUT}
  COMMAND protobuf::protoc --cpp_out=${GAME_DATA_PROTO_OUT} -I ${PROJECT_SOURCE_DIR}/framework/data ${GAME_DATA_PROTO}
  DEPENDS ${GAME_DATA_PROTO} protobuf::protoc
  COMMENT "protoc GameDataProto.proto"
  VERBATIM)
set_source_files_properties(${GAME_DATA_PROTO_OUT}/GameDataProto.pb.cc PROPERTIES GENERATED TRUE COMPILE_OPTIONS "${GAME_GENERATED_OPTIONS}")

game_module(framework_data
  DIRS framework/data
  EXTRA_SOURCES ${GAME_DATA_PROTO_OUT}/GameDataProto.pb.cc
  DEPS engine
  LIBS protobuf::libprotobuf nlohmann_json::nlohmann_json)
