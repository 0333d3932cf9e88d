#pragma once

#include "online/net/NetCache.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

class HTTPSendClient;
class NetCaches;

// The network manager: the server time the network layer keeps, the connectivity answers (always connected),
// the running request nodes, request ids and the retry cache of the signed-in user.
class NetManager {
public:
    using ResponseCallback = std::function<void(const std::string& bytes, const std::shared_ptr<Protocol<>>& wrapper)>;

    static std::int64_t NetTime();
    static void SetNetTime(std::int64_t time);
    // The controller's clock in whole seconds, read once.
    static std::int64_t LocalTime();

    static bool IsNetConnect() { return true; }
    static bool CheckNetConnectAndPopTips() { return true; }
    static void OnNetworkChanged(bool isConnect) { (void)isConnect; }
    static void UpdateNetConnect() {}

    static void AddClient(HTTPSendClient* node);
    static void RemoveClient(HTTPSendClient* node);
    static std::size_t RunningClientCount();
    // 1, 2, 3, ... for successive calls.
    static std::uint64_t GetRequestID();
    static void DoLogout();

    // The retry cache of the login uuid, made on first use (an anonymous file is dropped first).
    static NetCaches& mNetCache();
    static bool HasNetCache();
    // Reads the retry file of `serverUid` into the entries kept from earlier runs; drops the anonymous file.
    static void Check(const std::string& serverUid);

    // Waits until the retry cache and the running nodes are empty, then calls `callback`; after `timeOut` seconds
    // of real time it calls `timeOutCallback` instead. Types 2 and 5 show the connecting indicator meanwhile.
    static engine::Routine WaitCacheClean(std::function<void()> callback, int type, float timeOut,
                                          std::function<void()> timeOutCallback);

    static inline bool isDebugNetConnect = true;
    static ResponseCallback& defaultResponseCallback();
    static const std::vector<NetCache>& mTemps();

    static void Internal_Reset();
};

}  // namespace game
