#pragma once

#include "protocol/Plane.pb.h"

#include <memory>
#include <string>
#include <string_view>

namespace game {

// Reads the packaged login reply: one RespLogin in the proto3 JSON mapping whose top level holds a "syncdata"
// object. A bad reply must not stop the start-up: the reader answers nothing and an error naming the key or
// the position, and the caller logs it and carries on as when the resource is missing.
class LoginReplyReader {
public:
    // Resource path under res/, without extension.
    static constexpr std::string_view kResourcePath = "loginData2";

    // The reply is handed out whole so that the records the model keeps stay at stable addresses.
    static std::unique_ptr<RespLogin> Read(std::string_view text, std::string* error = nullptr);
};

}  // namespace game
