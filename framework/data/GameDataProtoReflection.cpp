/*
 * Reaches the file descriptor through one message type declared in that file.
 */
#include "framework/data/GameDataProtoReflection.h"

#include "GameDataProto.pb.h"

namespace game {

const google::protobuf::FileDescriptor* GameDataProtoReflection::Descriptor() {
    return PlaneGameData::ProtoGameDataContainer::descriptor()->file();
}

}  // namespace game
