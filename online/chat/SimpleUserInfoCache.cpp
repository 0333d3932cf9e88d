/*
 * Holds chat user cards in an LRU cache keyed by each card's own uuid, next to a separate list of
 * administrator ids that is searched linearly. The two do not depend on each other: dropping the
 * cards leaves the administrators as they were, and IsAdmin never reads a card.
 */
#include "online/chat/SimpleUserInfoCache.h"

#include "online/OnlineSettings.h"
#include "platform/engine/Utf16.h"

#include <algorithm>

namespace game {
namespace {

// The flag code that stands for the whole world.
constexpr const char* kWholeWorldFlag = "WW";
constexpr int kDefaultNameUnits = 15;

}  // namespace

SimpleUserInfoCache::SimpleUserInfoCache() : SimpleUserInfoCache(OnlineSettings::Get().chatAdminIds) {}

SimpleUserInfoCache::SimpleUserInfoCache(std::vector<std::string> gmList)
    : _gmList(std::move(gmList)), _userInfoCache(std::make_unique<LruCache<std::string, SimpleUserInfo>>(CacheSize)) {}

void SimpleUserInfoCache::ResetCachedSimpleUserInfo() {
    if (_userInfoCache)
        _userInfoCache->EvictAll();
    else
        _userInfoCache = std::make_unique<LruCache<std::string, SimpleUserInfo>>(CacheSize);
}

std::shared_ptr<SimpleUserInfo> SimpleUserInfoCache::GetDefaultSimpleUserInfo(const std::string& clientId) {
    auto info = std::make_shared<SimpleUserInfo>();
    info->uuid = clientId;
    // Cut in UTF-16 units, so a 36-character ASCII id is shown as its first 15 characters.
    info->nameStr = engine::Utf16::Substring(clientId, 0, kDefaultNameUnits);
    info->iconIndex = 0;
    info->sexIndex = 2;
    info->country = kWholeWorldFlag;
    info->isAdmin = false;
    return info;
}

std::shared_ptr<SimpleUserInfo> SimpleUserInfoCache::Get(const std::string& clientId) {
    return _userInfoCache->Get(clientId);
}

void SimpleUserInfoCache::Put(std::shared_ptr<SimpleUserInfo> info) {
    if (!info) return;
    // Copied out first: the Put below moves info away in the same call that needs the key.
    const std::string key = info->uuid;
    _userInfoCache->Put(key, std::move(info));
}

bool SimpleUserInfoCache::IsAdmin(const std::string& uuid) const {
    return !uuid.empty() && std::find(_gmList.begin(), _gmList.end(), uuid) != _gmList.end();
}

}  // namespace game
