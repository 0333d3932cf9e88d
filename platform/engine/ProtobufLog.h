#pragma once

#include <string_view>

namespace engine {

// The protobuf library writes its own complaints ("[libprotobuf ERROR ...]", such as a string field that is
// not UTF-8) to stderr. Installed before main, this sends them to the engine log instead, at the level the
// library gives them, as "protobuf: <message> (<file>:<line>)".
class ProtobufLog {
public:
    static void Install();
    static constexpr std::string_view kPrefix = "protobuf: ";
};

}  // namespace engine
