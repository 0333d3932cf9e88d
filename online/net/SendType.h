#pragma once

namespace game {

// How a request node sends and what a failure does with the request: the cached kinds keep it for a retry (in the
// user's retry file, or for this run only), the forced kinds show the connecting indicator, the loops have no
// time-out.
enum class SendType {
    eUDP = 0,
    eCache = 1,
    eCacheForce = 2,
    eMemoryCache = 3,
    eLoop = 4,
    eForceLoop = 5,
    eForceOnce = 6
};

}  // namespace game
