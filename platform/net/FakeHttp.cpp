/*
 * Plays scripted replies to requests, one step per Poll. Start records the request and copies its
 * reply, so later changes to the script do not reach a transfer under way; Advance then counts
 * down the latency, sends the headers and hands over the body in chunks until it finishes the
 * request. Poll erases finished transfers, whichever side ended them.
 */
#include "platform/net/FakeHttp.h"

#include <algorithm>

namespace engine {

void FakeHttp::Start(const std::shared_ptr<HttpRequest>& request) {
    sent_.push_back({request->method(), request->url(), request->requestHeaders(), request->requestBody()});
    Transfer t;
    t.request = request;
    auto it = replies_.find(request->url());
    t.known = it != replies_.end();
    if (t.known) t.reply = it->second;
    // Of three latency frames two only count down and the headers come on the third poll; 0 and 1
    // both mean the first.
    t.wait = std::max(0, t.reply.latencyFrames - 1);
    transfers_.push_back(std::move(t));
}

void FakeHttp::Advance(Transfer& t) {
    HttpRequest& r = *t.request;
    if (!t.known) return r.Internal_Finish(false, "no reply scripted for " + r.url());
    const Reply& reply = t.reply;
    if (reply.never) return;
    if (t.wait > 0) {
        --t.wait;
        return;
    }
    if (reply.connectionError) return r.Internal_Finish(false, "cannot connect (scripted)");
    if (!t.headersSent) {
        t.headersSent = true;
        r.Internal_SetCode(reply.code);
        for (const auto& [name, value] : reply.headers) r.Internal_Header(name, value);
        if (reply.headers.find("Content-Length") == reply.headers.end())
            r.Internal_Header("Content-Length", std::to_string(reply.body.size()));
    }
    const std::size_t end = std::min(reply.truncateTo, reply.body.size());
    if (r.method() != HttpRequest::Method::Head && t.delivered < end) {
        // Rounded down, so the body can take more polls than asked: 10 bytes in 3 chunks go as 3,
        // 3, 3 and 1.
        const std::size_t chunk = std::max<std::size_t>(1, reply.body.size() / std::max(1, reply.chunks));
        const std::size_t n = std::min(chunk, end - t.delivered);
        if (!r.Internal_Receive(reply.body.data() + t.delivered, n)) return;
        t.delivered += n;
        // The last chunk falls through and finishes the request in the same poll.
        if (t.delivered < end) return;
    }
    r.Internal_Finish(true, {});
}

void FakeHttp::Poll() {
    // Requests started by completion handlers join the list for the next poll.
    const std::size_t n = transfers_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (!transfers_[i].request->Internal_Finished()) Advance(transfers_[i]);
    std::erase_if(transfers_, [](const Transfer& t) { return t.request->Internal_Finished(); });
}

void FakeHttp::Abort(HttpRequest& request) {
    std::erase_if(transfers_, [&](const Transfer& t) { return t.request.get() == &request; });
}

void FakeHttp::Clear() {
    transfers_.clear();
    replies_.clear();
    sent_.clear();
}

}  // namespace engine
