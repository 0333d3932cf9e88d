/*
 * Drives the chat API client against scripted HTTP replies, and in the last test against a local
 * server, checking result codes, request bodies and what ends up in the card cache. The fixture
 * puts both endpoint paths into the global OnlineSettings before each test, and tests that need
 * other settings replace them. A typical test sets a reply, starts a request, lets frames run and
 * only then reads what the callback recorded.
 */
#include "framework/data/GameDataAsset.h"
#include "online/OnlineSettings.h"
#include "online/chat/AerixChatApiClient.h"
#include "online/chat/SimpleUserInfoCache.h"
#include "platform/engine/GameObject.h"
#include "platform/net/FakeHttp.h"
#include "platform/net/Http.h"
#include "protocol/AerixChat.pb.h"
#include "protocol/Base64.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeModelHost.h"
#include "tests/support/FormData.h"
#include "tests/support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace game {
namespace {

namespace pb = com::velkmobile::chat::entity;

constexpr const char* kRoot = "https://gm.example.test";
constexpr const char* kCardsUrl = "https://gm.example.test/chat/cards";
constexpr const char* kAdminsUrl = "https://gm.example.test/chat/admins";

class ChatApiClient : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        OnlineSettings s;
        s.chatPlayerInfoPath = "/chat/cards";
        // No leading slash here, unlike the cards path. Replies are registered under the full URLs
        // above, so the client has to join root and path with exactly one slash in both forms.
        s.chatAdminListPath = "chat/admins";
        OnlineSettings::Set(s);
    }
    struct Answer {
        // A count rather than a flag, so that a callback fired twice for one request is noticed.
        int calls = 0;
        int code = 99;
        std::vector<std::string> uuids;
    };
    // Asks for the same two cards each time. The callback writes to a local by reference, so it
    // has to fire before this function returns.
    Answer AskCards(AerixChatApiClient& client, SimpleUserInfoCache* cache = nullptr) {
        Answer a;
        client.GetPlayerSimpleInfo(
            {"u1", "u2"},
            [&a](int code, const AerixChatApiClient::Resp& resp) {
                ++a.calls;
                a.code = code;
                for (const auto& i : resp.info()) a.uuids.push_back(i.uuid());
            },
            cache);
        // Has to outlast the client's own time limit: the case whose reply never comes is expected
        // to have failed with kConnectionFailed by then.
        RunSeconds(12);
        return a;
    }
};

// Serializes a reply with one card per id, in the given order; the other fields are the same valid
// values on each card.
std::string Cards(const std::vector<std::string>& uuids) {
    pb::RespSimplePlayerInfo resp;
    resp.set_success(true);
    for (const auto& u : uuids) {
        auto* i = resp.add_info();
        i->set_uuid(u);
        i->set_namestr("Pilot");
        i->set_sexindex(1);
        i->set_country("DE");
    }
    return resp.SerializeAsString();
}

TEST_F(ChatApiClient, CardsArePostedInOrderAndEveryOutcomeAnswersOnce) {
    engine::FakeHttp& http = engine::Http::UseFake();
    AerixChatApiClient client(kRoot);
    http.SetReply(kCardsUrl, {.body = Cards({"u1", "u2"})});
    const Answer ok = AskCards(client);
    EXPECT_EQ(ok.calls, 1);
    EXPECT_EQ(ok.code, AerixChatApiClient::kOk);
    EXPECT_EQ(ok.uuids, (std::vector<std::string>{"u1", "u2"}));
    ASSERT_EQ(http.sent().size(), 1u);
    const std::string& body = http.sent()[0].body;
    ASSERT_TRUE(body.starts_with("data="));
    pb::ReqSimplePlayerInfo expected;
    expected.add_uuid("u1");
    expected.add_uuid("u2");
    // Base64 can contain '+', '/' and '=', and a bare '+' in form data reads as a space, hence the
    // escaping on top. Comparing the whole body also fixes the order of the ids.
    EXPECT_EQ(body, "data=" + engine::HttpRequest::EscapeURL(Base64::Encode(expected.SerializeAsString())));

    struct Case {
        const char* name;
        engine::FakeHttp::Reply reply;
        int code;
    };
    const Case cases[] = {
        {"404", {.code = 404, .body = "missing"}, 404},
        {"time-out", {.never = true}, AerixChatApiClient::kConnectionFailed},
        {"bad bytes", {.body = "\xff\xff\xff not a card list"}, AerixChatApiClient::kBadReply},
        {"over the cap",
         {.body = std::string(AerixChatApiClient::kMaxReplyBytes + 1, 'x')},
         AerixChatApiClient::kBadReply},
    };
    // One client serves all the cases, so a failed request must not keep the next one from being
    // sent or answered.
    for (const Case& c : cases) {
        http.SetReply(kCardsUrl, c.reply);
        const Answer a = AskCards(client);
        EXPECT_EQ(a.calls, 1) << c.name;
        EXPECT_EQ(a.code, c.code) << c.name;
        EXPECT_TRUE(a.uuids.empty()) << c.name;
    }
}

TEST_F(ChatApiClient, EmptySettingsFailAtOnceWithoutARequest) {
    engine::FakeHttp& http = engine::Http::UseFake();
    OnlineSettings::Set(OnlineSettings{});
    AerixChatApiClient client(kRoot);
    int cards = 0, admins = 0;
    client.GetPlayerSimpleInfo({"u1"}, [&cards](int code, const AerixChatApiClient::Resp&) {
        // Adds 1 only for the expected code, so the final count proves both that the callback ran
        // and what it was told.
        cards += code == AerixChatApiClient::kNotConfigured;
    });
    client.GetAdminList(
        [&admins](int code, const std::vector<std::string>&) { admins += code == AerixChatApiClient::kNotConfigured; });
    // Checked before any frame has run: the failure is reported from inside the call itself.
    EXPECT_EQ(cards, 1);
    EXPECT_EQ(admins, 1);
    // The opposite gap: the path is set but the root is empty. The same counter goes from 1 to 2.
    AerixChatApiClient noRoot("");
    OnlineSettings s;
    s.chatPlayerInfoPath = "/chat/cards";
    OnlineSettings::Set(s);
    noRoot.GetPlayerSimpleInfo({"u1"}, [&cards](int, const AerixChatApiClient::Resp&) { ++cards; });
    EXPECT_EQ(cards, 2);
    // Gives a request queued by mistake the chance to show up in sent() before the list is
    // checked.
    RunFrames(5);
    EXPECT_TRUE(http.sent().empty());
}

TEST_F(ChatApiClient, HostileCardsAreCleanedOrDroppedBeforeTheCacheKeepsThem) {
    engine::FakeHttp& http = engine::Http::UseFake();
    pb::RespSimplePlayerInfo resp;
    auto* bad = resp.add_info();
    bad->set_uuid("hostile_1");
    bad->set_country("../x");
    bad->set_iconindex(9999);
    bad->set_sexindex(7);
    // The tag is removed and the 200 letters are cut to 32, the limit for a shown name.
    bad->set_namestr(std::string(200, 'n') + "<b>");
    // A bad field is replaced, but a bad id loses the whole card: this one has path characters,
    // the next is 65 characters long.
    resp.add_info()->set_uuid("../../etc");
    resp.add_info()->set_uuid(std::string(65, 'a'));
    // The reply sets no administrator mark on this card; isAdmin follows from gm1 being in the
    // cache's own list.
    auto* gm = resp.add_info();
    gm->set_uuid("gm1");
    gm->set_country("FR");
    http.SetReply(kCardsUrl, {.body = resp.SerializeAsString()});

    SimpleUserInfoCache cache(std::vector<std::string>{"gm1"});
    AerixChatApiClient client(kRoot);
    EXPECT_EQ(AskCards(client, &cache).code, AerixChatApiClient::kOk);
    const auto card = cache.Get("hostile_1");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->country, "WW");
    EXPECT_EQ(card->iconIndex, 0u);
    EXPECT_EQ(card->sexIndex, 2u);
    EXPECT_EQ(card->nameStr, std::string(32, 'n'));
    EXPECT_FALSE(card->isAdmin);
    EXPECT_EQ(cache.Get("../../etc"), nullptr);
    // Four cards came in and two were kept, hostile_1 and gm1.
    EXPECT_EQ(cache.Cache().Count(), 2);
    ASSERT_NE(cache.Get("gm1"), nullptr);
    EXPECT_TRUE(cache.Get("gm1")->isAdmin);
}

TEST_F(ChatApiClient, IconsAreAvatarRowsAndCountriesListedFlags) {
    auto* host = engine::GameObject::Create("ModelHost")->AddComponent<testsupport::FakeModelHost>();
    host->mEditorDataVorn_ = GameDataAsset::Load("GameDataVorn");
    ASSERT_TRUE(host->mEditorDataVorn_);
    // Icons are row numbers from 0, so rows - 1 is the last one kept and rows itself already falls
    // back to 0. The check for more than 2 rows makes icon 2 in the first case a real row.
    const int rows = host->GetVornData().GetGameDataCount(VornGameDataId::GD_TYPE_Avatar);
    ASSERT_GT(rows, 2);
    struct Case {
        std::uint32_t icon;
        std::string country;
        std::uint32_t iconOut;
        std::string countryOut;
    };
    const Case cases[] = {
        {2, "fr", 2, "FR"},
        {static_cast<std::uint32_t>(rows - 1), "DE", static_cast<std::uint32_t>(rows - 1), "DE"},
        {static_cast<std::uint32_t>(rows), "QQ", 0, "WW"},
        {9999, "", 0, "WW"},
        {1, "FR/../x", 1, "WW"},
    };
    for (const Case& c : cases) {
        // CleanCard rewrites its arguments in place, so each case works on copies and the
        // originals stay available for the failure messages.
        std::string uuid = "p1", name = "n", country = c.country;
        std::uint32_t icon = c.icon, sex = 0;
        // True means the card may be kept, even when its icon or country had to be replaced.
        ASSERT_TRUE(AerixChatApiClient::CleanCard(uuid, name, icon, sex, country));
        EXPECT_EQ(icon, c.iconOut) << c.icon;
        EXPECT_EQ(country, c.countryOut) << c.country;
    }
}

TEST_F(ChatApiClient, TheAdministratorListReplacesTheConfiguredOne) {
    engine::FakeHttp& http = engine::Http::UseFake();
    pb::AdminList list;
    list.add_admin("gm7");
    // The space and '!' make this id invalid. It is left out while the rest of the reply still
    // counts, so the callback sees gm7 alone.
    list.add_admin("bad id!");
    http.SetReply(kAdminsUrl, {.body = list.SerializeAsString()});
    SimpleUserInfoCache cache(std::vector<std::string>{"gm1"});
    AerixChatApiClient client(kRoot);
    int calls = 0;
    client.GetAdminList(
        [&calls](int code, const std::vector<std::string>& admins) {
            ++calls;
            EXPECT_EQ(code, AerixChatApiClient::kOk);
            EXPECT_EQ(admins, std::vector<std::string>{"gm7"});
        },
        &cache);
    RunSeconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(cache.IsAdmin("gm7"));
    EXPECT_FALSE(cache.IsAdmin("gm1"));

    http.SetReply(kAdminsUrl, {.body = ""});  // an empty list is zero bytes
    // The callback may be null; the cache is updated all the same. Zero bytes parse as a valid
    // message with no entries, so gm7 is removed rather than kept.
    client.GetAdminList(nullptr, &cache);
    RunSeconds(1);
    EXPECT_FALSE(cache.IsAdmin("gm7"));
}

TEST_F(ChatApiClient, BothRequestsReachARealServer) {
    using Server = testsupport::LocalHttpServer;
    // Returns the requested ids as cards. A cards request whose body does not parse falls through
    // to the second branch and gets a 404, so a wrongly encoded request cannot pass.
    Server server([](const Server::Request& r) {
        Server::Reply reply;
        pb::ReqSimplePlayerInfo req;
        if (r.path == "/chat/cards" && req.ParseFromString(testsupport::FormData(r.body))) {
            std::vector<std::string> ids(req.uuid().begin(), req.uuid().end());
            reply.body = Cards(ids);
        } else if (r.path != "/chat/admins") {
            reply.status = 404;
        }
        return reply;  // the administrator list: zero bytes, an empty list
    });
    engine::Http::UseCurl();
    engine::Http::AllowHttpHost("127.0.0.1");
    SimpleUserInfoCache cache(std::vector<std::string>{"gm1"});
    AerixChatApiClient client(server.Root());
    Answer cards;
    // Both requests are started before any frame runs, so they are under way together. The ids are
    // out of alphabetical order so that any sorting along the way would show.
    client.GetPlayerSimpleInfo({"b2", "a1"}, [&cards](int code, const AerixChatApiClient::Resp& resp) {
        ++cards.calls;
        cards.code = code;
        for (const auto& i : resp.info()) cards.uuids.push_back(i.uuid());
    });
    int adminCalls = 0;
    client.GetAdminList(
        [&adminCalls](int code, const std::vector<std::string>& admins) {
            // Counts only a successful answer with no ids, so the wait below runs out on any other
            // outcome.
            adminCalls += code == AerixChatApiClient::kOk && admins.empty();
        },
        &cache);
    // Real transfers: frames with a short sleep between them.
    ASSERT_TRUE(RunUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            return cards.calls == 1 && adminCalls == 1;
        },
        3000));
    EXPECT_EQ(cards.code, AerixChatApiClient::kOk);
    EXPECT_EQ(cards.uuids, (std::vector<std::string>{"b2", "a1"}));
    // gm1 was given at construction; the empty list from the server has replaced it.
    EXPECT_FALSE(cache.IsAdmin("gm1"));
}

}  // namespace
}  // namespace game
