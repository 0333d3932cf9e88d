/*
 * Asks the administration server for user cards and for the administrator list, and turns the
 * replies into checked data. Both requests build their address with Url and go out through Post,
 * which reduces each transport result to one integer code and a body. The static readers then
 * parse the body, and CleanCard checks each card before it enters the cache. The cache is held as
 * a raw pointer until the reply arrives, so it must outlive the request.
 */
#include "online/chat/AerixChatApiClient.h"

#include "framework/data/GameDataError.h"
#include "model/items/BaseItemData.h"
#include "online/OnlineSettings.h"
#include "online/chat/SimpleUserInfoCache.h"
#include "platform/engine/Log.h"
#include "platform/engine/Utf16.h"
#include "platform/net/HttpRequest.h"
#include "protocol/AerixChat.pb.h"
#include "protocol/Base64.h"
#include "ui/widgets/FlagSpritePath.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace game {
namespace {

namespace pb = com::velkmobile::chat::entity;

constexpr std::size_t kMaxUuid = 64;
constexpr int kMaxNameUnits = 32;
constexpr std::uint32_t kSexNotTold = 2;

bool UuidChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '-';
}

// The character set is plain ASCII without separators, spaces or markup. An empty id fails
// explicitly, because all_of is true for an empty range.
bool UsableUuid(const std::string& uuid) {
    return !uuid.empty() && uuid.size() <= kMaxUuid && std::all_of(uuid.begin(), uuid.end(), UuidChar);
}

// A country the packaged flag list names, upper-cased; anything else (a path, markup, an unknown code) is the
// world's flag.
std::string KnownCountry(const std::string& code) {
    // Only ASCII letters are raised, independent of the locale: "de" is looked up as "DE". An
    // empty code goes through the same search.
    std::string upper = code;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const auto& codes = FlagCodes();
    return std::find(codes.begin(), codes.end(), upper) != codes.end() ? upper : std::string(kWorldFlagCode);
}

// An avatar row of table 56; 0 (the first avatar) for any other, and for all when the table is not loaded.
std::uint32_t KnownAvatar(std::uint32_t icon) {
    int rows = 0;
    try {
        rows = BaseItemData::GetVornData().GetGameDataCount(VornGameDataId::GD_TYPE_Avatar);
    } catch (const GameDataArgumentError&) {
        rows = 0;
    }
    // The clamp comes before the cast because a negative count would turn into a huge unsigned
    // bound. With 10 rows, icon 9 stays and icon 10 becomes 0.
    return icon < static_cast<std::uint32_t>(std::max(rows, 0)) ? icon : 0;
}

// Joins with exactly one slash at the seam: "root/" with "/cards", "root" with "cards" and "root/"
// with "cards" all give "root/cards". An empty part gives an empty result, which the callers take
// as not configured.
std::string Url(const std::string& root, const std::string& path) {
    if (root.empty() || path.empty()) return {};
    if (root.back() == '/' && path.front() == '/') return root + path.substr(1);
    if (root.back() != '/' && path.front() != '/') return root + "/" + path;
    return root + path;
}

// Posts `bytes` as the form field "data"; `reply` gets (code, body) once.
void Post(const std::string& url, const std::string& bytes, std::function<void(int, const std::string&)> reply) {
    auto http = engine::HttpRequest::Post(url, {{"data", Base64::Encode(bytes)}});
    http->SetTimeout(AerixChatApiClient::kTimeoutSeconds);
    http->SetMaxBytes(AerixChatApiClient::kMaxReplyBytes);
    // The callback is stored in the request itself, so capturing the shared pointer there would
    // make a cycle that keeps the request alive.
    std::weak_ptr<engine::HttpRequest> weak = http;
    http->OnCompleted([weak, reply = std::move(reply)](engine::AsyncOperation*) {
        const auto r = weak.lock();
        if (!r) return;
        using Result = engine::HttpRequest::Result;
        switch (r->result()) {
            case Result::Success:
                reply(AerixChatApiClient::kOk, r->text());
                return;
            case Result::ProtocolError:
                // The server answered with an error status, which is passed on as it is, for
                // example 404. HTTP statuses are positive, so they cannot collide with the
                // negative codes of this class.
                reply(static_cast<int>(r->responseCode()), {});
                return;
            case Result::DataProcessingError:
                reply(AerixChatApiClient::kBadReply, {});
                return;
            default:
                reply(AerixChatApiClient::kConnectionFailed, {});
                return;
        }
    });
    http->SendWebRequest();
}

}  // namespace

AerixChatApiClient::AerixChatApiClient(std::string gmServerDomain) : _gmServerDomain(std::move(gmServerDomain)) {}

// Works in place. The uuid is the one field that is never repaired: when it is unusable the result
// is false and the other fields are left untouched.
bool AerixChatApiClient::CleanCard(std::string& uuid, std::string& name, std::uint32_t& icon, std::uint32_t& sex,
                                   std::string& country) {
    if (!UsableUuid(uuid)) return false;
    // Plain text: valid UTF-8, no control characters or markup brackets, at most 32 UTF-16 units.
    std::string plain;
    // The cast matters where char is signed: bytes of multi-byte UTF-8 characters would be
    // negative there, fall below 0x20 and be dropped.
    for (const char c : engine::Utf16::Sanitize(name))
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f && c != '<' && c != '>') plain.push_back(c);
    // Cut after the filtering, so removed characters do not count towards the 32 units.
    name = engine::Utf16::Substring(plain, 0, kMaxNameUnits);
    icon = KnownAvatar(icon);
    if (sex > kSexNotTold) sex = kSexNotTold;
    country = KnownCountry(country);
    return true;
}

bool AerixChatApiClient::ReadSimplePlayerInfo(std::string_view body, Resp& out) {
    // Checked before parsing, which also keeps the cast of the size to int below in range.
    if (body.size() > kMaxReplyBytes) return false;
    out.Clear();
    if (!out.ParseFromArray(body.data(), static_cast<int>(body.size()))) {
        // A failed parse can leave part of the message behind, so the caller is given an empty one
        // instead.
        out.Clear();
        return false;
    }
    return true;
}

std::optional<std::vector<std::string>> AerixChatApiClient::ReadAdminList(std::string_view body) {
    if (body.size() > kMaxReplyBytes) return std::nullopt;
    pb::AdminList list;
    if (!list.ParseFromArray(body.data(), static_cast<int>(body.size()))) return std::nullopt;
    std::vector<std::string> out;
    for (const auto& id : list.admin()) {
        // An unusable id is skipped and the rest of the list still counts. An empty vector is
        // therefore a valid answer, unlike nullopt, which means the body could not be read.
        if (UsableUuid(id)) out.push_back(id);
    }
    return out;
}

void AerixChatApiClient::GetPlayerSimpleInfo(const std::vector<std::string>& uuid, InfoHandler response,
                                             SimpleUserInfoCache* cache) {
    const std::string url = Url(_gmServerDomain, OnlineSettings::Get().chatPlayerInfoPath);
    if (url.empty()) {
        engine::Log::Warning("Chat: no administration root or card path is set; the cards are not asked");
        if (response) response(kNotConfigured, Resp{});
        return;
    }
    pb::ReqSimplePlayerInfo req;
    for (const auto& id : uuid) req.add_uuid(id);
    Post(url, req.SerializeAsString(), [response = std::move(response), cache](int code, const std::string& body) {
        Resp resp;
        // A delivered body that does not parse changes the code to kBadReply, so neither the cache
        // step nor the handler sees it as a success.
        if (code == kOk && !ReadSimplePlayerInfo(body, resp)) {
            engine::Log::Warningf("Chat: the card reply ({} bytes) is not a card list; ignored", body.size());
            code = kBadReply;
        }
        if (code == kOk && cache) {
            for (const auto& in : resp.info()) {
                // The card is a copy, so CleanCard does not alter the response; the handler
                // receives the fields as the server sent them.
                auto card = std::make_shared<SimpleUserInfo>();
                card->uuid = in.uuid();
                card->nameStr = in.namestr();
                card->iconIndex = in.iconindex();
                card->sexIndex = in.sexindex();
                card->country = in.country();
                if (!CleanCard(card->uuid, card->nameStr, card->iconIndex, card->sexIndex, card->country)) continue;
                // The flag comes from the cache's administrator list as it stands now, not from
                // the reply, and is asked with the uuid that has just passed the check.
                card->isAdmin = cache->IsAdmin(card->uuid);
                cache->Put(std::move(card));
            }
        }
        // With any failure code the handler gets an empty response, so it can read the argument
        // without testing the code first.
        if (code != kOk) resp.Clear();
        if (response) response(code, resp);
    });
}

void AerixChatApiClient::GetAdminList(AdminHandler response, SimpleUserInfoCache* cache) {
    const std::string url = Url(_gmServerDomain, OnlineSettings::Get().chatAdminListPath);
    if (url.empty()) {
        engine::Log::Warning("Chat: no administration root or administrator path is set; the list is not asked");
        if (response) response(kNotConfigured, {});
        return;
    }
    // This request has no parameters, so the form field carries the encoding of an empty string.
    Post(url, std::string(), [response = std::move(response), cache](int code, const std::string& body) {
        std::vector<std::string> admins;
        if (code == kOk) {
            if (auto list = ReadAdminList(body)) {
                admins = std::move(*list);
                // The cache is updated before the handler runs, so a handler that looks there
                // already finds the new list. A failed request leaves the cached list as it was.
                if (cache) cache->SetGmList(admins);
            } else {
                engine::Log::Warningf("Chat: the administrator reply ({} bytes) is not a list; ignored", body.size());
                code = kBadReply;
            }
        }
        if (response) response(code, admins);
    });
}

}  // namespace game
