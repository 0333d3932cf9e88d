# The schema files are compiled with the protocol folder as the proto path, so their descriptors are named
# "Game.proto", "Plane.proto" and "AerixChat.proto" exactly; callers include "protocol/<Name>.pb.h".
set(protocol_schemas Game Plane AerixChat)
set(protocol_out ${PROJECT_BINARY_DIR}/generated/protocol)
set(protocol_protos)
set(protocol_generated)
foreach(schema IN LISTS protocol_schemas)
  list(APPEND protocol_protos ${PROJECT_SOURCE_DIR}/protocol/${schema}.proto)
  list(APPEND protocol_generated ${protocol_out}/${schema}.pb.cc ${protocol_out}/${schema}.pb.h)
endforeach()

add_custom_command(
  OUTPUT ${protocol_generated}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${protocol_out}
  COMMAND ${Protobuf_PROTOC_EXECUTABLE} --proto_path=. --cpp_out=${protocol_out} Game.proto Plane.proto AerixChat.proto
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/protocol
  DEPENDS ${protocol_protos}
  COMMENT "Generating the protocol messages"
  VERBATIM)

# Generated code: see GAME_GENERATED_OPTIONS.
set_source_files_properties(${protocol_generated} PROPERTIES GENERATED TRUE COMPILE_OPTIONS "${GAME_GENERATED_OPTIONS}")

game_module(protocol
  DIRS protocol
  EXTRA_SOURCES ${protocol_generated}
  DEPS engine
  LIBS protobuf::libprotobuf OpenSSL::Crypto nlohmann_json::nlohmann_json fmt::fmt)
