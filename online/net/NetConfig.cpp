/*
 * Works out the addresses the backend client sends to, reading the online settings on each call
 * and caching no address here. RequestUrl chooses the base root, and GetPath, PayUrl and
 * AddrPrefix build on it, so a new end point reaches all three at their next call. Content
 * addresses take their own way through the bundle manager.
 */
#include "online/net/NetConfig.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "online/OnlineSettings.h"
#include "online/bundles/AssetBundleManager.h"
#include "online/net/Protocol.h"
#include "persistence/UuidArchiveData.h"
#include "persistence/config/ServerConfig.h"
#include "platform/engine/StringFormat.h"

#include <regex>

namespace game {
namespace {

// Empty when no game manager is live or it has no identity record; RequestUrl then uses the
// settings' root.
std::string StoredEndPoint() {
    const GameManager* gm = LiveGameManager();
    return gm && gm->mUuidData_ ? gm->mUuidData_->EndPoint() : std::string();
}

}  // namespace

std::string NetConfig::contactUsUrl() {
    return OnlineSettings::Get().contactUsUrl;
}
std::string NetConfig::contactUsUnreadMsgCountUrl() {
    return OnlineSettings::Get().contactUsUnreadMsgCountUrl;
}
std::string NetConfig::httpsAddr() {
    return OnlineSettings::Get().requestRoot;
}
std::string NetConfig::rankAddr() {
    return OnlineSettings::Get().rankRoot;
}
std::string NetConfig::abcUrlPrefix() {
    return OnlineSettings::Get().assetRoot;
}

std::string NetConfig::RequestUrl() {
    const std::string endPoint = StoredEndPoint();
    // The end point comes from a server record: it may only move requests to a host the settings name.
    if (!endPoint.empty() && ServerConfig::IsAllowedEndpoint(endPoint)) return endPoint;
    return httpsAddr();
}

std::string NetConfig::GetPath(int sendCode, const std::string& customPath) {
    // An unknown send code without a custom path leaves this empty, and the result is the bare
    // request root.
    const std::string path = customPath.empty() ? Protocol<>::GetRequestUrl(sendCode) : customPath;
    // The match is on case-sensitive text: send code 34, /Rank/CommitRankingList, goes to the
    // ranking root, while 35, /Rank/GetRankingList, holds neither word and stays on the request
    // root.
    if (path.find("CommitRankingList") != std::string::npos || path.find("Redenvelope") != std::string::npos)
        return rankAddr() + path;
    return RequestUrl() + path;
}

std::string NetConfig::PayUrl() {
    const std::string root = RequestUrl();
    return root.empty() ? std::string() : root + "/Order/verifyGoogleOrderLocal";
}

std::string NetConfig::AddrPrefix() {
    static const std::regex pattern("^https?\\:\\/\\/([0-9a-zA-Z]+).");
    const std::string url = RequestUrl();
    std::smatch match;
    if (std::regex_search(url, match, pattern) && match.size() > 1 && match[1].matched) return match[1].str();
    return "N";
}

std::string NetConfig::GetAbcUrlPrefix(std::uint32_t assetVersion) {
    std::string root;
    // A missing manager and an empty prefix both end at the settings' asset root.
    if (AssetBundleManager::IsInstantiated())
        if (const AssetBundleManager* manager = AssetBundleManager::GetInstance()) root = manager->UrlPrex();
    if (root.empty()) root = abcUrlPrefix();
    return engine::StringFormat::Format("{0}/{1}/{2}/", root, OnlineSettings::Get().applicationId, assetVersion);
}

}  // namespace game
