#pragma once

#include "online/chat/AerixChatModels.h"
#include "online/chat/LruCache.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// The chat's user cards by client id, bounded at CacheSize, and the administrator accounts.
class SimpleUserInfoCache {
public:
    static constexpr int CacheSize = 1000;

    // The administrators are the configured ones (OnlineSettings::chatAdminIds).
    SimpleUserInfoCache();
    explicit SimpleUserInfoCache(std::vector<std::string> gmList);

    void ResetCachedSimpleUserInfo();
    static std::shared_ptr<SimpleUserInfo> GetDefaultSimpleUserInfo(const std::string& clientId);

    // The cached card, null when none.
    std::shared_ptr<SimpleUserInfo> Get(const std::string& clientId);
    void Put(std::shared_ptr<SimpleUserInfo> info);

    // Whether the id is one of the administrator accounts.
    bool IsAdmin(const std::string& uuid) const;
    const std::vector<std::string>& GmList() const { return _gmList; }
    void SetGmList(std::vector<std::string> gmList) { _gmList = std::move(gmList); }

    LruCache<std::string, SimpleUserInfo>& Cache() { return *_userInfoCache; }

private:
    std::vector<std::string> _gmList;
    std::unique_ptr<LruCache<std::string, SimpleUserInfo>> _userInfoCache;
};

}  // namespace game
