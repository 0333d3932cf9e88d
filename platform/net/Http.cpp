/*
 * Keeps the list of requests under way and the one backend that moves them. Send lists a request
 * and starts it; Step polls the backend, fails requests past their time limit, takes the finished
 * ones off the list and only then runs their completions. The state is built on first use, and the
 * settings are read before a backend or host is first used, so explicit choices come after them.
 */
#include "platform/net/Http.h"

#include "platform/engine/Log.h"
#include "platform/engine/ProjectSettings.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/net/CurlHttp.h"
#include "platform/net/FakeHttp.h"
#include "platform/net/HttpRequest.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace engine {

namespace {

struct Active {
    std::shared_ptr<HttpRequest> request;
    double startedAt = 0;
};

struct State {
    std::unique_ptr<HttpBackend> backend;
    std::set<std::string, std::less<>> httpHosts;
    bool settingsRead = false;
    std::vector<Active> active;
};

// The first call creates the state and registers Step and the reset hook, once per process.
State& S() {
    static State s;
    static const bool hooked = [] {
        Runtime::AddSystem(FramePhase::AsyncCompletion, "Http", &Http::Step);
        Runtime::AddResetHook(&Http::Internal_Reset);
        return true;
    }();
    (void)hooked;
    return s;
}

void ReadSettings(State& s) {
    if (s.settingsRead) return;
    // Set before the reading, so missing or malformed settings are not tried again until a reset.
    s.settingsRead = true;
    const nlohmann::json& raw = ProjectSettings::raw();
    auto section = raw.find("http");
    if (section == raw.end() || !section->is_object()) return;
    if (auto hosts = section->find("allowHttpHosts"); hosts != section->end() && hosts->is_array())
        for (const auto& h : *hosts)
            if (h.is_string()) s.httpHosts.insert(h.get<std::string>());
    if (auto b = section->find("backend"); b != section->end() && b->is_string() && b->get<std::string>() == "curl")
        s.backend = std::make_unique<CurlHttp>();
}

// Scheme and host of an absolute address, lower case; false when it has none.
bool SplitUrl(std::string_view url, std::string& scheme, std::string& host) {
    const auto sep = url.find("://");
    if (sep == std::string_view::npos || sep == 0) return false;
    scheme.assign(url.substr(0, sep));
    std::string_view rest = url.substr(sep + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    // Drops user info: user@host:80 leaves host:80, and the port goes below.
    if (auto at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
    // A bracketed IPv6 host has colons of its own, so the closing bracket marks its end instead of
    // a port colon.
    if (!rest.empty() && rest.front() == '[') {
        const auto close = rest.find(']');
        if (close == std::string_view::npos) return false;
        host.assign(rest.substr(1, close - 1));
    } else {
        host.assign(rest.substr(0, rest.find(':')));
    }
    auto lower = [](std::string& s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    };
    lower(scheme);
    lower(host);
    return !host.empty();
}

}  // namespace

void Http::Internal_Reset() {
    State& s = S();
    if (s.backend) s.backend->Clear();
    s.backend.reset();
    s.httpHosts.clear();
    s.settingsRead = false;
    s.active.clear();
}

HttpBackend& Http::backend() {
    State& s = S();
    ReadSettings(s);
    if (!s.backend) s.backend = std::make_unique<FakeHttp>();
    return *s.backend;
}

void Http::SetBackend(std::unique_ptr<HttpBackend> backend) {
    State& s = S();
    // Read first, or a later first read could replace the backend chosen here with the one from
    // the settings.
    ReadSettings(s);
    if (s.backend) s.backend->Clear();
    // Requests under way are dropped without a completion.
    s.active.clear();
    s.backend = std::move(backend);
}

FakeHttp& Http::UseFake() {
    if (auto* fake = dynamic_cast<FakeHttp*>(&backend())) return *fake;
    auto fake = std::make_unique<FakeHttp>();
    FakeHttp& ref = *fake;
    SetBackend(std::move(fake));
    return ref;
}

void Http::UseCurl() {
    if (!dynamic_cast<CurlHttp*>(&backend())) SetBackend(std::make_unique<CurlHttp>());
}

void Http::AllowHttpHost(std::string host) {
    State& s = S();
    ReadSettings(s);
    s.httpHosts.insert(std::move(host));
}

bool Http::IsAllowed(std::string_view url, std::string* why) {
    State& s = S();
    ReadSettings(s);
    std::string scheme, host;
    if (!SplitUrl(url, scheme, host)) {
        if (why) *why = "not an absolute address: " + std::string(url);
        return false;
    }
    if (scheme == "https") return true;
    if (scheme == "http" && s.httpHosts.count(host)) return true;
    if (why) *why = "refused: only https addresses are allowed (" + std::string(url) + ")";
    return false;
}

void Http::Send(const std::shared_ptr<HttpRequest>& request) {
    State& s = S();
    // A request that failed before sending is listed too, so its completion arrives through Step
    // like the others, but no backend sees it.
    s.active.push_back({request, Time::realtimeSinceStartup()});
    if (!request->Internal_Finished()) backend().Start(request);
}

void Http::Abort(HttpRequest& request) {
    State& s = S();
    if (s.backend) s.backend->Abort(request);
}

void Http::Step() {
    State& s = S();
    if (s.active.empty()) return;
    backend().Poll();
    const double now = Time::realtimeSinceStartup();
    for (Active& a : s.active) {
        HttpRequest& r = *a.request;
        // The margin of 1e-5 s absorbs rounding: a 2 s limit is reached at 1.99999 s. A limit of
        // zero or less never expires.
        if (r.Internal_Finished() || r.timeout() <= 0 || now - a.startedAt < r.timeout() - 1e-5) continue;
        backend().Abort(r);
        r.Internal_Finish(false, "timed out after " + std::to_string(r.timeout()) + " s");
    }
    // Deliver in the order sent; handlers may send new requests (delivered in a later frame).
    std::vector<std::shared_ptr<HttpRequest>> done;
    // Finished requests leave the list before any handler runs, because a handler's Send appends
    // to this same list.
    std::erase_if(s.active, [&](const Active& a) {
        if (!a.request->Internal_Finished()) return false;
        done.push_back(a.request);
        return true;
    });
    for (auto& r : done) r->Internal_Deliver();
}

int Http::activeCount() {
    return static_cast<int>(S().active.size());
}

}  // namespace engine
