#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FakeHttp;
class HttpBackend;
class HttpRequest;

// The request layer: which backend carries requests, which hosts may be reached without TLS,
// and the frame step that polls the backend and delivers completions.
//
// The backend comes from the "http" section of the project settings: {"backend": "curl"} sends
// real requests; anything else, or no section, uses the scripted fake, so no request leaves the
// machine unless a setting says so. {"allowHttpHosts": ["127.0.0.1"]} lets plain http reach
// those hosts (local test servers); every other address must be https.
class Http {
public:
    static HttpBackend& backend();
    static void SetBackend(std::unique_ptr<HttpBackend> backend);
    // Switches to the fake backend (when another is in use) and answers it.
    static FakeHttp& UseFake();
    static void UseCurl();

    static void AllowHttpHost(std::string host);
    static bool IsAllowed(std::string_view url, std::string* why = nullptr);

    // The request layer's.
    static void Send(const std::shared_ptr<HttpRequest>& request);
    static void Abort(HttpRequest& request);
    // Polls the backend and delivers finished requests (the async-completion step).
    static void Step();
    static int activeCount();

    static void Internal_Reset();
};

}  // namespace engine
