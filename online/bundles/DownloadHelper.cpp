/*
 * Runs one GET request that a caller starts, polls and reads. Each query goes through the request
 * pointer, which is null before Start and after Dispose: the object then counts as complete,
 * without an error, and with an empty body. The destructor disposes too, so a running request does
 * not outlive its helper.
 */
#include "online/bundles/DownloadHelper.h"

#include "online/bundles/UrlDownloadStatus.h"
#include "platform/engine/Time.h"
#include "platform/net/HttpRequest.h"

namespace game {

DownloadHelper::DownloadHelper(std::string url, int timeoutSeconds) : url_(std::move(url)), timeout_(timeoutSeconds) {}

DownloadHelper::~DownloadHelper() {
    Dispose();
}

void DownloadHelper::Start() {
    if (request_) return;
    request_ = engine::HttpRequest::Get(url_);
    request_->SetTimeout(timeout_);
    startedAt_ = engine::Time::realtimeSinceStartup();
    request_->SendWebRequest();
}

bool DownloadHelper::IsComplete() const {
    return !request_ || request_->isDone();
}

bool DownloadHelper::HasError() const {
    return request_ && request_->isDone() && request_->result() != engine::HttpRequest::Result::Success;
}

// A request that has ended is not timed out, however late it ended. With a time-out of 10, one
// still running exactly 10 seconds after Start already is.
bool DownloadHelper::IsTimeOut() const {
    return request_ && !request_->isDone() && engine::Time::realtimeSinceStartup() - startedAt_ >= timeout_;
}

float DownloadHelper::GetProgress() const {
    return request_ ? request_->downloadProgress() : 0.0f;
}

std::string DownloadHelper::DownloadHandler() const {
    return request_ && request_->isDone() && !HasError() ? request_->text() : std::string();
}

std::int64_t DownloadHelper::CurrentDownloadLength() const {
    return request_ ? static_cast<std::int64_t>(request_->downloadedBytes()) : 0;
}

std::int64_t DownloadHelper::TotalDownloadLength() {
    // -1 means not read yet. The header is looked for on each call until it has arrived; the
    // parsed value is then kept, even after Dispose.
    if (totalLength_ < 0 && request_ && !request_->GetResponseHeader("Content-Length").empty())
        totalLength_ = UrlDownloadStatus::UrlTotalLength(*request_);
    return totalLength_ < 0 ? 0 : totalLength_;
}

void DownloadHelper::Dispose() {
    if (request_) request_->Abort();
    request_.reset();
}

}  // namespace game
