/*
 * Carries one game request from packet to reply as a scene node that removes itself afterwards.
 * Send starts SendRoutine, which posts the packet, waits until CheckDone reports an answer or a
 * time-out, and passes the response record to Finish. Finish stores a failed request for retry,
 * runs the callbacks and destroys the node. uwrList and startTimes share the request index as key,
 * so the time-out checks need both entries to be in place before waiting begins.
 */
#include "online/net/HTTPSendClient.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/Debugger.h"
#include "online/BackEnd.h"
#include "online/net/NetCaches.h"
#include "online/net/NetConfig.h"
#include "online/net/NetManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/net/HttpRequest.h"
#include "protocol/Base64.h"

namespace game {
namespace {

// A request index with no HTTP request times out this long after its start is first asked for.
constexpr double kTimeOutGrace = 2.0;

}  // namespace

HTTPSendClient* HTTPSendClient::Create(SendType type, const std::string& customPath) {
    GameManager* gm = LiveGameManager();
    engine::GameObject* go = engine::GameObject::Create("HTTPSendClient", gm ? gm->NetNode() : nullptr);
    auto* node = go->AddComponent<HTTPSendClient>();
    // Type and path are assigned only after the component is added, so Awake must not depend on
    // them; it just registers the node.
    node->mSendType = type;
    node->mCustomPath = customPath;
    return node;
}

void HTTPSendClient::Awake() {
    NetManager::AddClient(this);
}

void HTTPSendClient::OnDestroy() {
    NetManager::RemoveClient(this);
    // Covers a node destroyed by other means than DoDestroy, which has already emptied the list.
    for (auto& [key, request] : uwrList)
        if (request) request->Abort();
    uwrList.clear();
    if (OnDestroyCallback) OnDestroyCallback();
}

void HTTPSendClient::Send(std::shared_ptr<Protocol<>> request, Done done) {
    sendCode = request ? request->SendCode() : 0;
    // The attempt count starts at 0 here; CacheError raises it when the send fails.
    if (request) mCurrent_ = NetCache{sendCode, 0, request};
    if (IsForce()) {
        // Remembers that this node raised the connecting mask, so that DoDestroyBefore takes it
        // down once and only for a node that raised it.
        isShowMask = true;
        if (GameManager* gm = LiveGameManager()) gm->PopUpNetConnectingUI(false, "");
    }
    const std::uint64_t index = NetManager::GetRequestID();
    StartCoroutine(SendRoutine(index, std::move(request), std::move(done)));
}

engine::Routine HTTPSendClient::SendRoutine(std::uint64_t index, std::shared_ptr<Protocol<>> request, Done done) {
    const auto bytes = request ? request->BuildPacket() : std::nullopt;
    if (NetConfig::RequestUrl().empty() || !bytes) {
        Debugger::LogWithTypePrefix(Debugger::Level::Warning, Debugger::Type::eNet,
                                    bytes ? "no request root is set; the request is not sent" : "nothing to send");
        // Code 0 stands for a request that never left. It still goes through Finish, so the caller
        // gets its callback and the node is destroyed as after a real send.
        Finish(std::make_shared<NetResponse<>>(0, false), request, done);
        co_return;
    }
    const std::string url = BackEnd::GetURL(sendCode, mCustomPath);
    auto http = engine::HttpRequest::Post(url, {{"data", Base64::Encode(*bytes)}});
    if (IsTimeOutEnable()) http->SetTimeout(timeout);
    // The entry must exist before the wait: CheckDone and GetTimeOut find the request through it.
    // The local pointer keeps the request alive if KillRequestByKey erases the entry meanwhile.
    uwrList[index] = http;
    SetStartTime(index);
    http->SendWebRequest();
    const auto answered = [this, index] { return CheckDone(index); };
    co_await engine::WaitUntil(answered);
    // Two cases count as a time-out: this node's clock ran out with the request still open, or the
    // HTTP layer itself reported one. This is worked out before KillRequest, because GetTimeOut
    // gives 0 once the entry is gone.
    const bool timedOut =
        (IsTimeOutEnable() && IsTimeOut(index) && !http->isDone()) ||
        (http->result() == engine::HttpRequest::Result::ConnectionError && http->error().starts_with("timed out"));
    std::shared_ptr<NetResponse<>> response;
    if (http->isDone() && http->result() == engine::HttpRequest::Result::Success) {
        receive = http->text();
        response = std::make_shared<NetResponse<>>(receive, http->responseCode());
    } else {
        response = std::make_shared<NetResponse<>>(http->responseCode(), timedOut);
    }
    KillRequest(http);
    Finish(response, request, done);
}

void HTTPSendClient::Finish(const std::shared_ptr<NetResponse<>>& response, const std::shared_ptr<Protocol<>>& request,
                            const Done& done) {
    // Stored before the callbacks run, and destruction comes last, so both callbacks still find a
    // live node.
    if (!response->IsSuccess() && mCurrent_) CacheError(*mCurrent_, true);
    DoResponse(response->ResponseCode, receive, request);
    if (done) done(response);
    DoDestroy();
}

// An index without a start time gets the current time, so the first question about it starts its
// clock instead of reporting a time-out.
double HTTPSendClient::GetStartTime(std::uint64_t index) {
    if (const auto it = startTimes.find(index); it != startTimes.end()) return it->second;
    SetStartTime(index);
    return startTimes[index];
}

void HTTPSendClient::SetStartTime(std::uint64_t index) {
    startTimes[index] = engine::Time::realtimeSinceStartup();
}

int HTTPSendClient::GetTimeOut(std::uint64_t index) const {
    const auto it = uwrList.find(index);
    return it != uwrList.end() && it->second ? it->second->timeout() : 0;
}

// With the default time-out of 10 the limit is 10 + 2 = 12 s after the start, which leaves the
// HTTP layer's own time-out room to report first. An index without a request has time-out 0 and
// ends after 2 s.
bool HTTPSendClient::IsTimeOut(std::uint64_t index) {
    return engine::Time::realtimeSinceStartup() - GetStartTime(index) >= GetTimeOut(index) + kTimeOutGrace;
}

// The time-out is asked first, so a wait whose request was killed by key still ends for types with
// a time-out. For the looping types only an answer counts.
bool HTTPSendClient::CheckDone(std::uint64_t index) {
    if (IsTimeOutEnable() && IsTimeOut(index)) return true;
    const auto it = uwrList.find(index);
    return it != uwrList.end() && it->second && it->second->isDone();
}

void HTTPSendClient::DoResponse(std::int64_t code, const std::string& bytes,
                                const std::shared_ptr<Protocol<>>& wrapper) {
    (void)code;
    // The text is filled only by a successful answer, so the callback must cope with an empty one.
    if (const auto& callback = NetManager::defaultResponseCallback()) callback(bytes, wrapper);
}

// Drops the entries that hold this request, then aborts it once. A request no longer in the list
// is left alone, since whoever removed it has dealt with it.
void HTTPSendClient::KillRequest(const std::shared_ptr<engine::HttpRequest>& request) {
    if (!request) return;
    bool held = false;
    for (auto it = uwrList.begin(); it != uwrList.end();) {
        if (it->second == request) {
            held = true;
            it = uwrList.erase(it);
        } else {
            ++it;
        }
    }
    if (held) request->Abort();
}

void HTTPSendClient::KillRequestByKey(std::uint64_t key) {
    const auto it = uwrList.find(key);
    if (it == uwrList.end()) return;
    if (it->second) it->second->Abort();
    uwrList.erase(it);
}

void HTTPSendClient::CacheError(NetCache entry, bool reduceCount) {
    switch (mSendType) {
        case SendType::eCache:
        case SendType::eCacheForce:
            NetManager::mNetCache().Add(std::move(entry), reduceCount);
            break;
        case SendType::eMemoryCache:
            NetManager::mNetCache().AddTemp(std::move(entry), reduceCount);
            break;
        default:
            break;
    }
}

void HTTPSendClient::DoDestroy() {
    Debugger::logFormat(Debugger::Level::Info, Debugger::Type::eNet, "DoDestroy NetNode {0} *****",
                        {gameObject()->name()});
    DoDestroyBefore();
    engine::Object::Destroy(gameObject());
}

void HTTPSendClient::DoDestroyBefore() {
    if (IsForce() && isShowMask) {
        isShowMask = false;
        if (GameManager* gm = LiveGameManager()) gm->PopUpNetConnectingUI(true, "");
    }
    // The waiting routine polls this node through a captured pointer, so it is stopped before the
    // requests are dropped and the node goes away.
    StopAllCoroutines();
    for (auto& [key, request] : uwrList)
        if (request) request->Abort();
    uwrList.clear();
}

void HTTPSendClient::Reflect(engine::TypeBuilder<HTTPSendClient>& t) {
    (void)t;
}

ENGINE_REGISTER_TYPE(HTTPSendClient)

}  // namespace game
