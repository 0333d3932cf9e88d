#pragma once

#include "platform/engine/Routine.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class HttpRequest;
}  // namespace engine

namespace game {

// A GET with a time-out in seconds, usable as a wait step (`co_await helper` waits until it is complete or timed
// out). It sends once, on `Start`; the time-out is measured on real time since then. Only routines that nothing
// starts use it.
class DownloadHelper : public engine::CustomYieldInstruction {
public:
    DownloadHelper(std::string url, int timeoutSeconds);
    ~DownloadHelper() override;

    void Start();
    // True without a request, else once the request has ended.
    bool IsComplete() const;
    bool HasError() const;
    bool IsTimeOut() const;
    // 0 to 1.
    float GetProgress() const;
    // The body received (empty while running or after a failure).
    std::string DownloadHandler() const;
    std::int64_t CurrentDownloadLength() const;
    // The reply's "Content-Length", read once; 0 when it is not a number.
    std::int64_t TotalDownloadLength();
    // Aborts and drops the request.
    void Dispose();

    bool keepWaiting() const override { return !IsComplete() && !IsTimeOut(); }

private:
    std::string url_;
    int timeout_;
    std::shared_ptr<engine::HttpRequest> request_;
    double startedAt_ = 0;
    std::int64_t totalLength_ = -1;
};

}  // namespace game
