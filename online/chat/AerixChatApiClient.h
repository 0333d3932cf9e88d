#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace com::velkmobile::chat::entity {
class RespSimplePlayerInfo;
}  // namespace com::velkmobile::chat::entity

namespace game {

class SimpleUserInfoCache;

// The chat's administration-server requests. Each handler runs once, on the main thread; with no root or no
// path set (the packaged game) it runs at once with kNotConfigured and nothing is sent.
class AerixChatApiClient {
public:
    using Resp = com::velkmobile::chat::entity::RespSimplePlayerInfo;
    // 0 success; an HTTP status for a refused request; otherwise one of these.
    static constexpr int kOk = 0;
    static constexpr int kNotConfigured = -1;
    static constexpr int kConnectionFailed = -2;  // no connection, or timed out
    static constexpr int kBadReply = -3;          // over the cap or not the schema
    static constexpr int kTimeoutSeconds = 10;
    static constexpr std::uint64_t kMaxReplyBytes = 64 * 1024;

    using InfoHandler = std::function<void(int code, const Resp& response)>;
    using AdminHandler = std::function<void(int code, const std::vector<std::string>& admins)>;

    // The paths come from the settings (online.chatPlayerInfoPath, online.chatAdminListPath).
    explicit AerixChatApiClient(std::string gmServerDomain);

    // Posts the ids, in order; on success the checked cards go into `cache` when one is given.
    void GetPlayerSimpleInfo(const std::vector<std::string>& uuid, InfoHandler response,
                             SimpleUserInfoCache* cache = nullptr);
    // On success the list replaces the cache's administrators when a cache is given.
    void GetAdminList(AdminHandler response, SimpleUserInfoCache* cache = nullptr);

    // The reply readers: nullopt for a body that is not the schema or is over the cap.
    static std::optional<std::vector<std::string>> ReadAdminList(std::string_view body);
    static bool ReadSimplePlayerInfo(std::string_view body, Resp& out);
    // Brings a card from the server to what the chat may show; false when its uuid is unusable.
    static bool CleanCard(std::string& uuid, std::string& name, std::uint32_t& icon, std::uint32_t& sex,
                          std::string& country);

private:
    std::string _gmServerDomain;
};

}  // namespace game
