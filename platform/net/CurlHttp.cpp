/*
 * Carries each request on a libcurl easy handle attached to one multi handle. Start sets the easy
 * handle up and attaches it; Poll lets curl run, during which the callbacks feed header lines and
 * body bytes into the request, and then reports the transfers that ended. Letting go takes two
 * steps: Remove frees what curl holds and leaves easy null, and the caller then erases the entry.
 */
#include "platform/net/CurlHttp.h"

#include "platform/engine/Log.h"
#include "platform/net/HttpRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace engine {

// Held by unique_ptr, so the address given to curl as callback data stays valid when the list of
// transfers grows.
struct CurlHttp::Transfer {
    std::shared_ptr<HttpRequest> request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    bool stopped = false;  // the request refused more bytes
};

namespace {

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<CurlHttp::Transfer*>(user);
    const std::size_t n = size * count;
    // A refusing request has already finished itself, so stopped keeps Poll from reporting the
    // write error that curl makes of the short count.
    if (!t->request->Internal_Receive(data, n)) {
        t->stopped = true;
        return 0;  // makes curl end the transfer
    }
    return n;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<CurlHttp::Transfer*>(user);
    const std::size_t n = size * count;
    std::string_view line(data, n);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new status line (after a redirect or a 100 Continue) starts a new header block.
        long code = 0;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &code);
        t->request->Internal_SetCode(code);
        return n;
    }
    std::string name, value;
    // Lines that are no header, such as the blank one ending the block, are skipped but still
    // counted as read; a smaller count would end the transfer.
    if (HttpRequest::ParseHeaderLine(line, name, value)) t->request->Internal_Header(std::move(name), std::move(value));
    return n;
}

}  // namespace

CurlHttp::CurlHttp() {
    // The static runs the process-wide set-up once, however many backends are created, and before
    // the first handle.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) Log::Error("CurlHttp: libcurl could not be initialised");
    multi_ = curl_multi_init();
}

CurlHttp::~CurlHttp() {
    Clear();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlHttp::Start(const std::shared_ptr<HttpRequest>& request) {
    auto t = std::make_unique<Transfer>();
    t->request = request;
    t->easy = curl_easy_init();
    if (!t->easy) {
        // Http::Send has already listed the request, so the next Step delivers this failure.
        request->Internal_Finish(false, "cannot create a transfer");
        return;
    }
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, request->url().c_str());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");  // http only reaches allowed hosts
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    // Http::IsAllowed sees only the first address, so redirects are held to https here.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    if (request->timeout() > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(request->timeout()));
    switch (request->method()) {
        case HttpRequest::Method::Head:
            curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
            break;
        case HttpRequest::Method::Post:
            // The size goes first: COPYPOSTFIELDS copies that many bytes, where it would otherwise
            // stop at the first zero byte.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request->requestBody().size()));
            curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, request->requestBody().c_str());
            break;
        case HttpRequest::Method::Get:
            break;
    }
    for (const auto& [name, value] : request->requestHeaders())
        t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
    // curl keeps the pointer and does not copy the list, so it is freed only in Remove, after the
    // easy handle.
    if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
    transfers_.push_back(std::move(t));
}

void CurlHttp::Poll() {
    if (transfers_.empty()) return;
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(transfers_.begin(), transfers_.end(),
                               [&](const auto& t) { return t->easy == msg->easy_handle; });
        if (it == transfers_.end()) continue;
        Transfer& t = **it;
        // Copied now, because the message is no longer valid once Remove has taken the handle out.
        const CURLcode code = msg->data.result;
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        // Must precede Internal_Finish, which turns codes from 400 up into failures; the code is 0
        // when no response came.
        t.request->Internal_SetCode(status);
        if (!t.stopped) {
            if (code == CURLE_OK)
                t.request->Internal_Finish(true, {});
            else
                t.request->Internal_Finish(false, curl_easy_strerror(code));
        }
        Remove(t);
    }
    std::erase_if(transfers_, [](const auto& t) { return t->easy == nullptr; });
}

void CurlHttp::Remove(Transfer& t) {
    if (!t.easy) return;
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
    curl_easy_cleanup(t.easy);
    curl_slist_free_all(t.headers);
    t.easy = nullptr;
    t.headers = nullptr;
}

// Says nothing to the request: both callers of Http's side, HttpRequest::Abort and the time-out in
// Http::Step, fail it themselves afterwards.
void CurlHttp::Abort(HttpRequest& request) {
    for (auto& t : transfers_)
        if (t->request.get() == &request) Remove(*t);
    std::erase_if(transfers_, [](const auto& t) { return t->easy == nullptr; });
}

void CurlHttp::Clear() {
    for (auto& t : transfers_) Remove(*t);
    transfers_.clear();
}

}  // namespace engine
