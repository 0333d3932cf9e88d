/*
 * Runs the splash's stage download and the first steps of its preload against a local HTTP server.
 * The set-up writes a manifest naming one bundle for stage 3, points the settings at the server,
 * and holds the splash at its start so that a test can start a coroutine by hand. The download
 * then reports through the BWavedataLoaded flag, the files on disk and the recorded events.
 * Manifest, request path and saved file name share one hash, so the three must agree.
 */
#include "controller/GameManager.h"
#include "framework/pool/PoolManager.h"
#include "online/OnlineSettings.h"
#include "online/bundles/AssetBundleManager.h"
#include "online/net/NetConfig.h"
#include "screens/startup/UI_Splash.h"
#include "tests/support/ControllerFakes.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/OnlineTest.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

namespace game {
namespace {

using Server = testsupport::LocalHttpServer;

// The cast to unsigned char keeps bytes above 127 from reaching toupper as negative values, which
// it does not accept.
std::string UpperMd5(const std::string& bytes) {
    std::string md5 = NimboSdk::CalculateMD5Hash(bytes);
    std::transform(md5.begin(), md5.end(), md5.begin(), [](unsigned char c) { return std::toupper(c); });
    return md5;
}

// The splash's stage download, which nothing starts, run on a splash that stopped at its start (no play).
class SplashDownload : public testsupport::OnlineTest {
protected:
    // Order matters here: the hash is needed by the server's answer and by the manifest, and the
    // server's root by the settings, from which the URL prefix is then built.
    void SetUp() override {
        OnlineTest::SetUp();
        UseLocalServers();
        md5 = UpperMd5(kBytes);
        // The handler reads the serve flag at the time of a request, so a test can switch the
        // server to failure after set-up.
        server = std::make_unique<Server>([this](const Server::Request& r) {
            Server::Reply reply;
            // Exactly one path succeeds: the settings' root and application id, the manifest's
            // version 1, then stage, hash and the .abc ending. A wrongly built URL therefore shows
            // up as a failed download.
            if (r.path != "/asset/online/app/1/stage_03_" + md5 + ".abc" || !serve) reply.status = 404;
            reply.body = kBytes;
            return reply;
        });
        OnlineSettings s;
        s.assetRoot = server->Root() + "/asset/online";
        s.applicationId = "app";
        OnlineSettings::Set(s);
        // One bundle of 22 bytes, the length of kBytes, under the key stage_03. Stage 3 depends on
        // it; no other stage is listed.
        res.Write("Dependence.json",
                  R"({"assetVersion": "1", "abVersions": {"stage_03": ")" + md5 + R"("}, "abSizes": {"stage_03": ")" +
                      std::to_string(std::string(kBytes).size()) + R"("}, "StageDependence": {"stage_03": {}}})");
        AssetBundleManager* m = AssetBundleManager::GetInstance();
        m->SetUrlPrex(NetConfig::GetAbcUrlPrefix(m->GetAssetVersion()));
        // Must be false before the splash runs its first frame, or the splash would go on by
        // itself.
        GameManager::IsCanPlay = false;
        splash = Make("Splash")->AddComponent<UI_Splash>();
        RunFrames(1);
        gm->mCurrentStageIndex_ = 3;
    }
    // The server is dropped after the base class has torn down, so it is still there for whatever
    // that step ends.
    void TearDown() override {
        OnlineTest::TearDown();
        server.reset();
    }
    // Starts the download and waits for its flag. The flag must still be false right after the
    // start, which shows that there was something to fetch. True means the wait ended, not that
    // the bundle arrived: a failed download raises it too.
    bool Download() {
        splash->StartCoroutine(splash->LoadWaveData());
        EXPECT_FALSE(splash->BWavedataLoaded);
        return RunNetworkUntil([&] { return splash->BWavedataLoaded; });
    }

    static constexpr const char* kBytes = "the stage three bundle";
    std::string md5;
    bool serve = true;
    std::unique_ptr<Server> server;
    UI_Splash* splash = nullptr;
};

TEST_F(SplashDownload, TheStagesMissingBundlesComeWithTheirEvents) {
    ASSERT_TRUE(Download()) << log.Text();
    // Requested with the ending .abc but stored as .ab, under the same stage and hash.
    EXPECT_TRUE(std::filesystem::exists(dir_ / "DownloadData" / ("stage_03_" + md5 + ".ab")));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "DownloadData" / "VelkDownloadConfig.dat"));
    const auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].first, "6resource_cover_downloadstart");
    EXPECT_EQ(events[1].first, "7resource_cover_downloadsucess");
    EXPECT_TRUE(AssetBundleManager::GetInstance()->IsStageAvailable(3));
}

TEST_F(SplashDownload, AFailedDownloadEndsTheWait) {
    // From here the server answers 404, though the body is still sent, so the status has to decide
    // the outcome.
    serve = false;
    ASSERT_TRUE(Download()) << log.Text();
    ASSERT_EQ(Events().size(), 2u);
    EXPECT_EQ(Events()[1].first, "8resource_cover_downloadfail");
    EXPECT_NE(Events()[1].second.find("obtain src length is zero!"), std::string::npos) << Events()[1].second;
}

TEST_F(SplashDownload, ThePreloadSetsTheContentPrefixOnlyWhileItIsEmpty) {
    AssetBundleManager* m = AssetBundleManager::GetInstance();
    splash->mGm_ = nullptr;  // the preload stops after the prefix
    m->SetUrlPrex("");
    // The coroutine sets the prefix before its first wait, so no frame is needed before the check.
    splash->StartCoroutine(splash->DoPreloadLogic());
    const std::string prefix = server->Root() + "/asset/online/app/1/";
    EXPECT_EQ(m->UrlPrex(), prefix);
    splash->StartCoroutine(splash->DoPreloadLogic());
    EXPECT_EQ(m->UrlPrex(), prefix) << "a return to the splash does not nest the prefix in itself";
}

TEST_F(SplashDownload, NothingMissingStartsNothing) {
    // The manifest lists nothing for stage 2, so the flag is raised within the start call itself,
    // without a frame and without events.
    gm->mCurrentStageIndex_ = 2;
    splash->StartCoroutine(splash->LoadWaveData());
    EXPECT_TRUE(splash->BWavedataLoaded);
    EXPECT_TRUE(Events().empty());
}

// The preload installs the pool's failure report: the usage report as an error line, with the battle's stage and
// wave while a player plane flies.
TEST_F(SplashDownload, ThePreloadInstallsThePoolsFailureReport) {
    splash->mGm_ = nullptr;  // the preload stops after its first step
    splash->StartCoroutine(splash->DoPreloadLogic());
    PoolManager* pools = PoolManager::GetInstance();
    ASSERT_TRUE(pools && pools->ExceptionUploadCallBack);
    log.Clear();
    // No player plane exists yet, so the line carries the message alone.
    pools->ExceptionUploadCallBack("Bullet: 40");
    EXPECT_TRUE(log.Contains("PoolException: Bullet: 40", engine::LogLevel::Error)) << log.Text();
    // With a player present the report gains the stage, 3 from the set-up, and the wave, 7 from
    // the next line.
    gm->mPlayer_ = Make("Player")->AddComponent<testsupport::FakePlayer>();
    gm->mCurrentWave_ = 7;
    pools->ExceptionUploadCallBack("Bullet: 41");
    EXPECT_TRUE(log.Contains("PoolException: Stage = 3 Wave = 7  Bullet: 41", engine::LogLevel::Error)) << log.Text();
}

// A completed sign-in (RefreshGroups::kLoginSuccess) asks the online services for the login-completed record.
TEST_F(SplashDownload, LoginSuccessAsksForTheLoginCompletedRecord) {
    // The fixture's splash started while play was barred, so a second one is made after the bar is
    // lifted. Its preload flag is set before the first frame, when its start could act on it.
    GameManager::IsCanPlay = true;
    auto* playable = Make("PlayableSplash")->AddComponent<UI_Splash>();
    playable->mHadDoPreloadLogic_ = true;  // its preload is not what this test watches
    RunFrames(1);
    // Forgets the calls made while the splash started, so that a match below comes from the
    // refresh event.
    calls.clear();
    UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kLoginSuccess);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "DoAFDotPointLogic()"), calls.end());
}

}  // namespace
}  // namespace game
