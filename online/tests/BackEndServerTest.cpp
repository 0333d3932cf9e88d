/*
 * Sends real requests through BackEnd::Request to a local HTTP server and checks both ends: what
 * the server received, and what the reply does to the clock, the sync marks, the reported events
 * and the retry lists. Root points the settings at a server, GetTime sends one request and runs
 * frames until its callback fires, and the tests then read gm, the SDK events or NetManager. A
 * server has to be running before Root can take its address.
 */
#include "controller/GameManager.h"
#include "online/BackEnd.h"
#include "online/OnlineSettings.h"
#include "online/PlayerRecordSync.h"
#include "online/net/NetCaches.h"
#include "online/net/NetManager.h"
#include "platform/net/HttpRequest.h"
#include "protocol/Base64.h"
#include "protocol/Plane.pb.h"
#include "tests/support/FormData.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/OnlineTest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace game {
namespace {

using Server = testsupport::LocalHttpServer;
using EventList = std::vector<std::pair<std::string, std::string>>;

// Larger than 32 bits can hold, so a timestamp narrowed anywhere on its way to mSyncTime_ would
// fail the comparison.
constexpr std::uint64_t kServerTime = 1'720'000'000'123;

// The form field "data" of a request body, decoded.
using testsupport::FormData;

class BackEndServer : public testsupport::OnlineTest {
protected:
    // The base fixture comes first, since it provides the save and the settings used here. The
    // uuid and the save's login uuid are set alike, so requests go out for one consistent player.
    void SetUp() override {
        OnlineTest::SetUp();
        UseLocalServers();
        BackEnd::SetUUID("player-9");
        save->loginUuid = "player-9";
    }
    // Replaces the whole settings object: fields other than requestRoot return to their defaults.
    void Root(const std::string& root) {
        OnlineSettings s;
        s.requestRoot = root;
        OnlineSettings::Set(s);
    }
    // Sends a server-time request and runs until it answers; true when the reply parsed.
    bool GetTime(SendType type = SendType::eUDP) {
        // Two flags, because a failed request also answers: done ends the wait either way, while
        // parsed is true only if a typed reply came.
        bool done = false, parsed = false;
        BackEnd::Request<ReqGetServerTime, RespGetServerTime>(
            std::make_shared<ReqGetServerTime>(), type, "getTime",
            [&](const std::shared_ptr<NetResponse<>>&, const std::shared_ptr<NetResponse<RespGetServerTime>>& typed) {
                done = true;
                parsed = typed != nullptr;
            });
        // The callback writes to locals of this function, so the wait must see the answer before
        // returning.
        EXPECT_TRUE(RunNetworkUntil([&] { return done; }, 60 * 20)) << log.Text();
        return parsed;
    }
};

TEST_F(BackEndServer, ATimeRequestPostsItsEnvelopeAndTheReplySetsTheClock) {
    Server server([](const Server::Request& r) {
        Server::Reply reply;
        // The "?" is part of the match: the request's fields travel in the query even though it is
        // a POST. Any other address gets 404, which would make GetTime false.
        if (r.method != "POST" || !r.path.starts_with("/index/getTime?")) {
            reply.status = 404;
            return reply;
        }
        RespGetServerTime resp;
        resp.mutable_response()->set_timestamp(kServerTime);
        reply.body = resp.SerializeAsString();
        return reply;
    });
    Root(server.Root());
    EXPECT_TRUE(GetTime());
    EXPECT_EQ(gm->mSyncTime_, kServerTime);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].headers.at("content-type"), "application/x-www-form-urlencoded");
    // The "&" on both sides makes sure the whole value is matched, not merely the start of a
    // longer uuid.
    EXPECT_NE(requests[0].path.find("&uuid=player-9&"), std::string::npos) << requests[0].path;
    ReqGetServerTime sent;
    // The body is a form whose data field holds the message; it must decode back to the type that
    // was sent.
    ASSERT_TRUE(sent.ParseFromString(FormData(requests[0].body)));
    EXPECT_EQ(sent.request().uuid(), "player-9");
    EXPECT_EQ(sent.request().apiversion(), 52014u);
    EXPECT_EQ(NetManager::RunningClientCount(), 0u) << "the node is gone";
}

// A reply confirms the player snapshot its request carried: the sync marks clear only for the snapshot still
// pending, and a failed reply confirms nothing.
TEST_F(BackEndServer, AReplyConfirmsTheSnapshotItsRequestCarried) {
    // Atomic because the server's handler reads it while the test changes it between requests.
    std::atomic<bool> fail = false;
    Server server([&fail](const Server::Request&) {
        Server::Reply reply;
        if (fail) reply.status = 500;
        RespGetServerTime resp;
        resp.mutable_response()->set_timestamp(kServerTime);
        reply.body = resp.SerializeAsString();
        return reply;
    });
    Root(server.Root());
    // Sets the four marks that a confirmed snapshot clears; marks reads them back in the same
    // order.
    const auto mark = [this] {
        gm->mIsNeedSyncGoods_ = gm->mIsNeedSyncEquipments_ = gm->mIsNeedSyncDailyTaskStatus_ = gm->IsUDDirty = true;
    };
    const auto marks = [this] {
        return std::vector<bool>{gm->mIsNeedSyncGoods_, gm->mIsNeedSyncEquipments_, gm->mIsNeedSyncDailyTaskStatus_,
                                 gm->IsUDDirty};
    };
    const std::vector<bool> set(4, true), clear(4, false);
    // Needed for a request to carry a snapshot; the last part of the test turns it off to send one
    // without.
    save->archiveLoaded = true;

    mark();
    const int before = gm->mGenerateCounter_;
    EXPECT_TRUE(GetTime());
    EXPECT_EQ(gm->mGenerateCounter_, before + 1) << "the envelope carried a snapshot";
    EXPECT_EQ(marks(), clear);

    // A snapshot made while the request was out is not the one the reply confirms.
    mark();
    bool done = false;
    BackEnd::Request<ReqGetServerTime, RespGetServerTime>(
        std::make_shared<ReqGetServerTime>(), SendType::eUDP, "getTime",
        [&](const std::shared_ptr<NetResponse<>>&, const std::shared_ptr<NetResponse<RespGetServerTime>>&) {
            done = true;
        });
    // No frame has run since the request was sent, so its reply cannot have been handled yet. This
    // makes a newer snapshot: if the request carried number n, n + 1 is now pending, and the reply
    // for n must leave the marks set.
    gm->UpdateUD();
    ASSERT_NE(PlayerRecordSync::GenerateSyncPerson(), nullptr);
    ASSERT_TRUE(RunNetworkUntil([&] { return done; }, 60 * 20));
    EXPECT_EQ(marks(), set);

    // A failed reply, and a request without a snapshot, confirm nothing.
    fail = true;
    // The body is still a valid message; the status 500 alone makes this a failure, and the marks
    // stay.
    EXPECT_FALSE(GetTime());
    EXPECT_EQ(marks(), set);
    fail = false;
    save->archiveLoaded = false;
    // This reply does parse, but its request carried no snapshot, so there is nothing to confirm.
    EXPECT_TRUE(GetTime());
    EXPECT_EQ(marks(), set);
    // One below the latest number is a stale snapshot and is ignored.
    gm->OnSyncComplete(gm->mGenerateCounter_ - 1);
    EXPECT_EQ(marks(), set);
    // -1 confirms whatever is pending.
    gm->OnSyncComplete(-1);
    EXPECT_EQ(marks(), clear);
}

TEST_F(BackEndServer, FailuresAreReportedByKind) {
    const struct {
        const char* name;
        Server::Reply reply;
        // The expected events in order, each a name with its comma-separated values. The last
        // value is the HTTP status: 404 for the error, 0 when no reply came, 200 for a body that
        // does not parse. Only the last case ends in dataerror instead of connecterror.
        EventList events;
    } cases[] = {
        {"an error status",
         {.status = 404, .body = "nothing"},
         {{"NetError", "resp,getTime,ServerReturnFalse,404"}, {"connecterror", ""}}},
        {"a stall", {.stall = true}, {{"NetError", "resp,getTime,ServerTimeOut,0"}, {"connecterror", ""}}},
        {"garbage with 200",
         {.body = "not a message"},
         {{"NetError", "resp,getTime,ServerError,200"}, {"dataerror", ""}}},
    };
    for (const auto& c : cases) {
        Server server([&](const Server::Request&) { return c.reply; });
        Root(server.Root());
        // Drops the events of the previous case, so the exact comparison below sees this one
        // alone.
        sdk->ClearCalls();
        EXPECT_FALSE(GetTime()) << c.name;
        EXPECT_EQ(Events(), c.events) << c.name;
    }
    EXPECT_TRUE(log.Contains("response is Not Success getTime", engine::LogLevel::Warning));
}

TEST_F(BackEndServer, WithoutARootNothingConnects_AndAFailureIsKeptAsItsSendTypeSays) {
    Server server([](const Server::Request&) { return Server::Reply{}; });
    // With no root the request fails without a connection, and the callback still fires, so
    // GetTime returns.
    Root("");
    const struct {
        SendType type;
        std::size_t inFile;
        // The sizes are running totals over the rows, not per request: eCache takes the file list
        // from 0 to 1, eMemoryCache adds only to the memory list, and eCacheForce takes the file
        // list from 1 to 2. Reordering the rows changes the expected numbers.
        std::size_t inMemory;
    } cases[] = {{SendType::eUDP, 0, 0},
                 {SendType::eCache, 1, 0},
                 {SendType::eMemoryCache, 1, 1},
                 {SendType::eCacheForce, 2, 1}};
    for (const auto& c : cases) {
        EXPECT_FALSE(GetTime(c.type));
        EXPECT_EQ(NetManager::mNetCache().mList.size(), c.inFile) << static_cast<int>(c.type);
        EXPECT_EQ(NetManager::mNetCache().mTempList.size(), c.inMemory) << static_cast<int>(c.type);
    }
    // Gives a connection that was merely late a few frames to show up before the count is read.
    RunFrames(5);
    EXPECT_EQ(server.connections(), 0);
}

}  // namespace
}  // namespace game
