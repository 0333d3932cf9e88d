/*
 * Checks how request addresses are put together from the settings and how unsent requests are kept
 * for a retry. NetConfig reads the roots from OnlineSettings at each call, so a test changes the
 * settings or the end point and asks again. The retry tests put entries made by Entry() into the
 * cache that NetManager holds, then read the file back through a second NetCaches for the same
 * user. Whose cache it is follows the login uuid of the save, which a test sets before adding.
 */
#include "online/OnlineSettings.h"
#include "online/bundles/AssetBundleManager.h"
#include "online/net/NetCaches.h"
#include "online/net/NetConfig.h"
#include "online/net/NetManager.h"
#include "persistence/config/ServerConfig.h"
#include "protocol/Plane.pb.h"
#include "tests/support/OnlineTest.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

class NetConfigTest : public testsupport::OnlineTest {
protected:
    // The base set-up runs first and the settings follow, so these roots are the ones in force
    // when a test starts.
    void SetUp() override {
        OnlineTest::SetUp();
        OnlineSettings s;
        s.requestRoot = "https://api.example";
        s.rankRoot = "https://rank.example";
        s.assetRoot = "https://cdn.example/asset/online";
        s.applicationId = "app9";
        OnlineSettings::Set(s);
    }
};

TEST_F(NetConfigTest, PathsGoToTheRequestOrTheRankingRoot) {
    // An empty path is looked up by send code: 6 gives /user/sync on the request root, 34 a
    // ranking path on the ranking root.
    EXPECT_EQ(NetConfig::GetPath(6, ""), "https://api.example/user/sync");
    EXPECT_EQ(NetConfig::GetPath(34, ""), "https://rank.example/Rank/CommitRankingList");
    // A path that is given wins over the send code, and the root follows the path: code 6 alone
    // goes to the request root, yet this path goes to the ranking root.
    EXPECT_EQ(NetConfig::GetPath(6, "/Redenvelope/list"), "https://rank.example/Redenvelope/list");
    EXPECT_EQ(NetConfig::GetPath(6, "/custom"), "https://api.example/custom");
    EXPECT_EQ(NetConfig::PayUrl(), "https://api.example/Order/verifyGoogleOrderLocal");
}

TEST_F(NetConfigTest, TheEndPointIsUsedOnlyAsHttpsOnAnAllowedHost) {
    // The end point replaces the request root only if its scheme is https and its host is in this
    // list. In the last case the text before the @ is user info and the real host is evil.example,
    // so comparing the start of the address would not be enough.
    ServerConfig::SetAllowedEndpointHosts({"eu.api.example"});
    const struct {
        const char* endPoint;
        const char* root;
    } cases[] = {
        {"", "https://api.example"},
        {"https://eu.api.example", "https://eu.api.example"},
        {"http://eu.api.example", "https://api.example"},
        {"https://evil.example", "https://api.example"},
        {"https://eu.api.example@evil.example", "https://api.example"},
    };
    for (const auto& c : cases) {
        gm->mUuidData_->SetEndPoint(c.endPoint);
        EXPECT_EQ(NetConfig::RequestUrl(), c.root) << c.endPoint;
        EXPECT_EQ(NetConfig::PayUrl(), std::string(c.root) + "/Order/verifyGoogleOrderLocal") << c.endPoint;
        EXPECT_EQ(NetConfig::GetPath(24, ""), std::string(c.root) + "/index/getTime") << c.endPoint;
    }
    OnlineSettings::Set({});
    gm->mUuidData_->SetEndPoint("");
    EXPECT_EQ(NetConfig::PayUrl(), "") << "no root, no verification address";
}

TEST_F(NetConfigTest, TheRootLabelAndTheAssetPrefix) {
    const struct {
        const char* root;
        const char* label;
    } cases[] = {{"https://api.example", "api"}, {"http://eu1.host.example", "eu1"}, {"ftp://api.example", "N"},
                 {"https://.example", "N"},      {"https://a_b.example", "a"},       {"https://a[b.example", "a"}};
    for (const auto& c : cases) {
        OnlineSettings s;
        s.requestRoot = c.root;
        OnlineSettings::Set(s);
        EXPECT_EQ(NetConfig::AddrPrefix(), c.label) << c.root;
    }
    OnlineSettings s;
    s.assetRoot = "https://cdn.example/asset/online";
    s.applicationId = "app9";
    OnlineSettings::Set(s);
    EXPECT_EQ(NetConfig::GetAbcUrlPrefix(7), "https://cdn.example/asset/online/app9/7/");
}

TEST_F(NetConfigTest, RequestIdsCountFromOne) {
    EXPECT_EQ(NetManager::GetRequestID(), 1u);
    EXPECT_EQ(NetManager::GetRequestID(), 2u);
    EXPECT_EQ(NetManager::GetRequestID(), 3u);
    EXPECT_TRUE(NetManager::IsNetConnect());
}

// Makes a cache entry for send code 24 with the given number of tries already counted. The wrapper
// is built from bare bytes, so its send code is set by hand.
NetCache Entry(int tries) {
    auto request = std::make_shared<ReqGetServerTime>();
    request->mutable_request()->set_uuid("player-3");
    request->mutable_request()->set_token("0123456789abcdef01234567");
    request->mutable_request()->set_keyhash("fedcba9876543210fedcba9876543210");
    auto wrapper = Protocol<>::CreateBy(request->SerializeAsString());
    wrapper->SetSendCode(24);
    return NetCache{24, tries, wrapper};
}

TEST_F(NetConfigTest, ARetryEntryIsKeptForTwentyTriesWithoutItsSecrets) {
    save->loginUuid = "player-3";
    NetCaches& cache = NetManager::mNetCache();
    // Adding with true counts one more try: 20 becomes 21 and is kept. Adding the entry that
    // stands at 21 is refused, and the list keeps the one it had.
    cache.Add(Entry(20), true);
    ASSERT_EQ(cache.mList.size(), 1u);
    EXPECT_EQ(cache.mList.front().tryCount, 21);
    cache.Add(cache.mList.front(), true);
    EXPECT_EQ(cache.mList.size(), 1u) << "the 21st try is dropped";

    // Reads the file that the adding above has written, so the checks below are about what is
    // stored and not about the entry in memory.
    NetCaches reread("player-3");
    ASSERT_EQ(reread.mList.size(), 1u);
    ReqGetServerTime kept;
    ASSERT_TRUE(kept.ParseFromString(*reread.mList.front().data->BuildPacket()));
    EXPECT_EQ(kept.request().uuid(), "player-3");
    EXPECT_EQ(kept.request().token(), "") << "tokens and key hashes stay out of the file";
    EXPECT_EQ(kept.request().keyhash(), "");
    EXPECT_TRUE(std::filesystem::exists(dir_ / "GameArchives" / "player-3-netcache.text"));

    // Another user signed in: the cache becomes theirs and the entry is dropped.
    save->loginUuid = "player-4";
    cache.Add(Entry(0), true);
    EXPECT_TRUE(cache.IsEmpty());
    EXPECT_EQ(cache.mServerUserId(), "player-4");
}

TEST_F(NetConfigTest, RetryFilesAreNamedOnlyByUidsThatNameASave) {
    // The uid becomes part of a file name, so one that is empty, holds a path or is the reserved
    // name "Uuid" falls back to "0".
    EXPECT_EQ(NetCaches::GetFileName("player-3"), "player-3-netcache.text");
    EXPECT_EQ(NetCaches::GetFileName(""), "0-netcache.text");
    EXPECT_EQ(NetCaches::GetFileName("../escape"), "0-netcache.text");
    EXPECT_EQ(NetCaches::GetFileName("Uuid"), "0-netcache.text");
    // A damaged file reads as an empty cache.
    WritePersistent("GameArchives/player-5-netcache.text", "aB19/not base64 at all");
    NetCaches damaged("player-5");
    EXPECT_TRUE(damaged.IsEmpty());
    // "%%%" is no base64 and its entry is dropped. Empty data is valid and stands for an empty
    // packet, so the second entry stays.
    WritePersistent("GameArchives/player-6-netcache.text",
                    R"({"mList": [{"sendCode": 24, "tryCount": 2, "data": "%%%"}, {"sendCode": 24, "tryCount": 1,
                    "data": ""}], "mServerUserId_": "player-6"})");
    NetCaches partly("player-6");
    EXPECT_EQ(partly.mList.size(), 1u) << "the damaged entry dropped, the other read";
}

}  // namespace
}  // namespace game
