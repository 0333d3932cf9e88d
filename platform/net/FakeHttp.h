#pragma once

#include "platform/net/HttpBackend.h"
#include "platform/net/HttpRequest.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The scripted backend: answers from replies set per address, after a number of frames, the body
// in a number of chunks (one per frame) so progress and aborts can be seen. Records every request.
class FakeHttp final : public HttpBackend {
public:
    struct Reply {
        long code = 200;
        std::string body;
        std::map<std::string, std::string> headers;
        int latencyFrames = 1;  // polls before the headers arrive
        int chunks = 1;         // polls over which the body arrives
        bool connectionError = false;
        bool never = false;  // nothing ever arrives (time-outs, aborts)
        // Announced as longer than it is: the transfer ends early.
        std::size_t truncateTo = std::string::npos;
    };
    struct Sent {
        HttpRequest::Method method;
        std::string url;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
    };

    // Replies to an exact address (query included); every later request to it gets the same.
    void SetReply(std::string url, Reply reply) { replies_[std::move(url)] = std::move(reply); }
    void ClearReplies() { replies_.clear(); }
    const std::vector<Sent>& sent() const { return sent_; }

    void Start(const std::shared_ptr<HttpRequest>& request) override;
    void Poll() override;
    void Abort(HttpRequest& request) override;
    void Clear() override;

private:
    struct Transfer {
        std::shared_ptr<HttpRequest> request;
        Reply reply;
        int wait = 0;
        std::size_t delivered = 0;
        bool headersSent = false;
        bool known = true;
    };
    void Advance(Transfer& t);

    std::map<std::string, Reply> replies_;
    std::vector<Sent> sent_;
    std::vector<Transfer> transfers_;
};

}  // namespace engine
