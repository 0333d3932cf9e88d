#pragma once

#include "online/net/NetCache.h"
#include "online/net/NetResponse.h"
#include "online/net/SendType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class HttpRequest;
}  // namespace engine

namespace game {

// One request to the game server as a scene object (under the controller's "NetNode"): a form POST of the
// request's bytes, Base64 in the field "data", to the request URL with its query. A request ends when it answers
// or when its time-out has passed by 2 s of real time; a failed one is kept for a retry as its send type says, and
// destroying the node aborts what still runs. Without a request root a send fails at once and opens nothing.
class HTTPSendClient : public engine::Behaviour {
public:
    using Done = std::function<void(const std::shared_ptr<NetResponse<>>& response)>;

    // A node of that send type, under the controller's net node when there is a controller.
    static HTTPSendClient* Create(SendType type, const std::string& customPath = {});

    // Sends the request; `done` gets the response record when it ends (at once when it cannot be sent), then the
    // node destroys itself.
    void Send(std::shared_ptr<Protocol<>> request, Done done);

    bool IsCache() const {
        return mSendType == SendType::eCache || mSendType == SendType::eCacheForce ||
               mSendType == SendType::eMemoryCache;
    }
    bool IsForce() const {
        return mSendType == SendType::eCacheForce || mSendType == SendType::eForceLoop ||
               mSendType == SendType::eForceOnce;
    }
    bool IsTimeOutEnable() const { return mSendType != SendType::eLoop && mSendType != SendType::eForceLoop; }

    double GetStartTime(std::uint64_t index);
    void SetStartTime(std::uint64_t index);
    int GetTimeOut(std::uint64_t index) const;
    bool IsTimeOut(std::uint64_t index);
    bool CheckDone(std::uint64_t index);
    void DoResponse(std::int64_t code, const std::string& bytes, const std::shared_ptr<Protocol<>>& wrapper);
    void KillRequest(const std::shared_ptr<engine::HttpRequest>& request);
    void KillRequestByKey(std::uint64_t key);
    // Keeps the entry for a retry by send type: the user's retry file (eCache, eCacheForce), this run only
    // (eMemoryCache), or not at all.
    void CacheError(NetCache entry, bool reduceCount);
    void AbortAndDestroy() { DoDestroy(); }
    void DoDestroy();
    void DoDestroyBefore();

    SendType mSendType = SendType::eUDP;
    float mStartTime = 0;
    float starttime = 0;
    int timeout = 10;
    int count = 2;
    bool isShowMask = false;
    std::string mCustomPath;
    std::optional<NetCache> mCurrent_;
    std::function<void()> OnDestroyCallback;
    std::map<std::uint64_t, std::shared_ptr<engine::HttpRequest>> uwrList;
    std::map<std::uint64_t, double> startTimes;
    int sendCount = 10;
    std::uint16_t sendCode = 0;
    std::string receive;

    static void Reflect(engine::TypeBuilder<HTTPSendClient>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine SendRoutine(std::uint64_t index, std::shared_ptr<Protocol<>> request, Done done);
    void Finish(const std::shared_ptr<NetResponse<>>& response, const std::shared_ptr<Protocol<>>& request,
                const Done& done);
};

}  // namespace game
