/*
 * Keeps the network layer's shared state in one function-local object: times, running request
 * nodes, request ids and the retry cache. Check gathers entries left in retry files, mNetCache
 * turns them into the live cache on first use, and WaitCacheClean polls the cache and the node
 * list once a frame. A runtime reset puts everything back to its start values.
 */
#include "online/net/NetManager.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "online/BackEnd.h"
#include "online/net/NetCaches.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <optional>

namespace game {
namespace {

// The client pointers are not owned, so a node has to be taken out through RemoveClient before it
// is destroyed.
struct State {
    std::int64_t netTime = 0;
    std::int64_t localTime = 0;
    std::vector<NetCache> temps;
    std::unique_ptr<NetCaches> cache;
    std::vector<HTTPSendClient*> clients;
    NetManager::ResponseCallback defaultResponse;
    std::uint64_t requestId = 0;
};

State& S() {
    static State s;
    return s;
}

// The comma expression registers the reset hook during static initialisation and yields true.
[[maybe_unused]] const bool kRegistered = (engine::Runtime::AddResetHook(&NetManager::Internal_Reset), true);

}  // namespace

std::int64_t NetManager::NetTime() {
    return S().netTime;
}
void NetManager::SetNetTime(std::int64_t time) {
    S().netTime = time;
}

std::int64_t NetManager::LocalTime() {
    State& s = S();
    // Zero marks a time not yet read; the first value then stays until Internal_Reset.
    if (s.localTime == 0) {
        const GameManager* gm = LiveGameManager();
        s.localTime = gm ? static_cast<std::int64_t>(gm->GetTimeStamp(false)) : engine::Clock::UtcNowMs() / 1000;
    }
    return s.localTime;
}

void NetManager::AddClient(HTTPSendClient* node) {
    if (node) S().clients.push_back(node);
}
void NetManager::RemoveClient(HTTPSendClient* node) {
    std::erase(S().clients, node);
}
std::size_t NetManager::RunningClientCount() {
    return S().clients.size();
}

std::uint64_t NetManager::GetRequestID() {
    return ++S().requestId;
}

void NetManager::DoLogout() {
    BackEnd::IsLogin = false;
}

NetManager::ResponseCallback& NetManager::defaultResponseCallback() {
    return S().defaultResponse;
}
const std::vector<NetCache>& NetManager::mTemps() {
    return S().temps;
}

bool NetManager::HasNetCache() {
    return S().cache != nullptr;
}

// The returned reference dies with the cache at Internal_Reset, so it must not be kept across a
// reset.
NetCaches& NetManager::mNetCache() {
    State& s = S();
    if (!s.cache) {
        Check({});
        NetCaches::DeleteFile({});
        // The gathered entries are read only here: whatever Check adds once the cache exists does
        // not reach it.
        s.cache = std::make_unique<NetCaches>(GameManager::LoginUuid(), s.temps);
        s.cache->Save();
    }
    return *s.cache;
}

void NetManager::Check(const std::string& serverUid) {
    NetCaches earlier(serverUid);
    if (!earlier.IsEmpty()) {
        auto& temps = S().temps;
        temps.insert(temps.end(), earlier.mList.begin(), earlier.mList.end());
    }
    NetCaches::DeleteFile({});
}

engine::Routine NetManager::WaitCacheClean(std::function<void()> callback, int type, float timeOut,
                                           std::function<void()> timeOutCallback) {
    // HasNetCache is asked first because mNetCache would create the cache, with its file work,
    // merely to find out whether it is empty.
    const auto busy = [] { return (HasNetCache() && !mNetCache().IsEmpty()) || RunningClientCount() > 0; };
    if (!busy()) {
        if (callback) callback();
        co_return;
    }
    const bool mask = type == 2 || type == 5;
    if (GameManager* gm = LiveGameManager(); gm && mask) gm->PopUpNetConnectingUI(false, "");
    const double start = engine::Time::realtimeSinceStartup();
    while (busy()) {
        // With a time-out of 0 a busy start fails on the first pass, before any frame is awaited.
        if (engine::Time::realtimeSinceStartup() - start >= timeOut) {
            if (GameManager* gm = LiveGameManager(); gm && mask) {
                gm->PopUpNetConnectingUI(true, "");
                gm->PopUpNetErrorUI("");
            }
            if (timeOutCallback) timeOutCallback();
            co_return;
        }
        co_await engine::NextFrame();
    }
    if (callback) callback();
}

void NetManager::Internal_Reset() {
    S() = State{};
    // This flag lives outside State, so it needs its own reset.
    isDebugNetConnect = true;
}

}  // namespace game
