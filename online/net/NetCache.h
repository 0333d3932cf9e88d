#pragma once

#include "online/net/Protocol.h"

#include <cstdint>
#include <memory>

namespace game {

// One request kept for a retry: its send code, the attempts so far and the request.
struct NetCache {
    std::uint16_t sendCode = 0;
    int tryCount = 0;
    std::shared_ptr<Protocol<>> data;
};

}  // namespace game
