#pragma once

#include <memory>

namespace engine {

class HttpRequest;

// Moves requests over some transport. Everything happens on the main thread: Start when a
// request is sent, Poll once a frame (reporting bytes, headers and the end through the request's
// Internal_ calls), Abort when the game gives up on one.
class HttpBackend {
public:
    virtual ~HttpBackend() = default;
    virtual void Start(const std::shared_ptr<HttpRequest>& request) = 0;
    virtual void Poll() = 0;
    virtual void Abort(HttpRequest& request) = 0;
    // Drops every transfer without reporting (engine reset).
    virtual void Clear() = 0;
};

}  // namespace engine
