#pragma once

#include <google/protobuf/descriptor.h>

namespace game {

// The file descriptor of "GameDataProto.proto"; the generated code builds and registers it once.
class GameDataProtoReflection {
public:
    static const google::protobuf::FileDescriptor* Descriptor();
};

}  // namespace game
