#include "protocol/SchemaReflection.h"

#include "protocol/AerixChat.pb.h"
#include "protocol/Game.pb.h"
#include "protocol/Plane.pb.h"

namespace game {

// Going through a generated type makes sure its file is registered with the generated pool before use.
const google::protobuf::FileDescriptor* GameReflection::Descriptor() {
    return TaskInfo::descriptor()->file();
}

const google::protobuf::FileDescriptor* PlaneReflection::Descriptor() {
    return ReqBase::descriptor()->file();
}

const google::protobuf::FileDescriptor* AerixChatReflection::Descriptor() {
    return com::velkmobile::chat::entity::AdminList::descriptor()->file();
}

}  // namespace game
