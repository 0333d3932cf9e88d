// The chat administration server's two replies from arbitrary bytes: the first byte picks the reader. A card list
// that reads gives cards that are all clean after cleaning, and writes back to the same cards; an administrator
// list keeps only usable ids.
// seeds: online/chat/tests/ChatApiClientTest.cpp
#include "online/chat/AerixChatApiClient.h"
#include "platform/engine/Utf16.h"
#include "protocol/AerixChat.pb.h"
#include "tests/support/FuzzTarget.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) {
        const auto admins = game::AerixChatApiClient::ReadAdminList(body);
        if (admins)
            for (const std::string& id : *admins) FUZZ_CHECK(!id.empty() && id.size() <= 64);
        return 0;
    }
    game::AerixChatApiClient::Resp resp;
    if (!game::AerixChatApiClient::ReadSimplePlayerInfo(body, resp)) return 0;
    game::AerixChatApiClient::Resp again;
    FUZZ_CHECK(game::AerixChatApiClient::ReadSimplePlayerInfo(resp.SerializeAsString(), again));
    FUZZ_CHECK(again.info_size() == resp.info_size());
    for (const auto& in : resp.info()) {
        std::string uuid = in.uuid(), name = in.namestr(), country = in.country();
        std::uint32_t icon = in.iconindex(), sex = in.sexindex();
        if (!game::AerixChatApiClient::CleanCard(uuid, name, icon, sex, country)) continue;
        FUZZ_CHECK(sex <= 2);
        FUZZ_CHECK(engine::Utf16::Length(name) <= 32);
        FUZZ_CHECK(engine::Utf16::InvalidAt(name) == std::string_view::npos);
        FUZZ_CHECK(country.find('/') == std::string::npos && country.find('.') == std::string::npos);
    }
    return 0;
}
