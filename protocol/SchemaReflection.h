#pragma once

#include <google/protobuf/descriptor.h>

namespace game {

// The file descriptors of the three schemas, built once by the runtime on first use and shared afterwards.
// A message's own descriptor is the entry of its file's message list at the message's position in the file.
struct GameReflection {
    static const google::protobuf::FileDescriptor* Descriptor();
};

struct PlaneReflection {
    static const google::protobuf::FileDescriptor* Descriptor();
};

struct AerixChatReflection {
    static const google::protobuf::FileDescriptor* Descriptor();
};

}  // namespace game
