/*
 * Runs bundle downloads against a local content server and checks the order of events, the files
 * left on disk and the status cache. Serve writes Dependence.json, fills files and loads a fresh
 * AssetBundleManager; Answer replies from files; the listener actions append to events, which
 * Finished counts. A test therefore calls Serve, starts the download, waits with Finished and only
 * then reads events or the disk. The failure tests differ in one point a maintainer must keep
 * apart: whether the rest of the list still comes.
 */
#include "tools/bundle/BundlePacker.h"

#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "online/OnlineSettings.h"
#include "online/bundles/AssetBundleData.h"
#include "online/bundles/AssetBundleManager.h"
#include "online/bundles/DefaultListenerInstance.h"
#include "online/bundles/VelkDownloadManager.h"
#include "online/net/NetConfig.h"
#include "platform/engine/Files.h"
#include "platform/engine/Time.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/OnlineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace game {
namespace {

namespace fs = std::filesystem;
using Server = testsupport::LocalHttpServer;

// The content server: each bundle file under its address; a file may answer HEAD without a length, serve other
// bytes than listed, or cut its body short.
struct Content {
    // Filled in by Serve; a value given by a test is overwritten.
    std::string bytes;
    bool headWithoutLength = false;
    std::string served;  // other bytes than listed
    // The GET body ends halfway, while HEAD still announces the full length.
    bool cut = false;
};

class BundleDownloads : public testsupport::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        UseLocalServers();
        // Started before the settings are built, because assetRoot needs the server's address.
        server = std::make_unique<Server>([this](const Server::Request& r) { return Answer(r); });
        OnlineSettings s;
        s.assetRoot = server->Root() + "/asset/online";
        s.applicationId = "app";
        OnlineSettings::Set(s);
        // The three actions are static and capture this fixture, so they are of use only while it
        // lives. Event lines carry the bundle name instead of the address, which keeps the
        // expected lists free of digests.
        DefaultListenerInstance::StartAction = [this](const std::string& url, std::int64_t) {
            events.push_back("start " + AssetBundleManager::BundleNameOfUrl(url));
            // Real time, so the gap between two files can be measured even with the time scale at
            // 0.
            starts.push_back(engine::Time::realtimeSinceStartup());
        };
        DefaultListenerInstance::CompleteAction = [this](const std::string& url, const std::string&) {
            events.push_back("done " + AssetBundleManager::BundleNameOfUrl(url));
        };
        DefaultListenerInstance::FailureAction = [this](const std::string& url, const std::string& error) {
            events.push_back("failed " + AssetBundleManager::BundleNameOfUrl(url) + ": " + error);
        };
    }
    void TearDown() override {
        // The base shuts down first while the server still exists, so anything it ends does not
        // lose its server midway.
        OnlineTest::TearDown();
        server.reset();
    }

    // Lists the bundles in the packaged list and serves them; answers the manager with its prefix set.
    AssetBundleManager* Serve(std::map<std::string, Content> bundles) {
        std::string versions, sizes, deps;
        for (auto& [name, c] : bundles) {
            // Builds the inside of a JSON object, with a comma before each entry except the first:
            // "stage_03": {},"stage_04": {}.
            deps += (deps.empty() ? "" : ",") + ("\"" + name + "\": {}");
            // The content follows from the name alone, so Downloaded can work out the same digest
            // later. "bundle stage_03" is 15 bytes, a length the tests rely on.
            c.bytes = "bundle " + name;
            const std::string md5 = BundlePacker::Md5(c.bytes);
            versions += (versions.empty() ? "" : ",") + ("\"" + name + "\": \"" + md5 + "\"");
            sizes += (sizes.empty() ? "" : ",") + ("\"" + name + "\": \"" + std::to_string(c.bytes.size()) + "\"");
            // The key is the request path, for example /asset/online/app/1/stage_03_ followed by
            // the digest and .abc. The app and 1 parts must agree with applicationId and the
            // assetVersion written below, or each request gets 404. Stored after bytes is set,
            // since this is a copy.
            files["/asset/online/app/1/" + name + "_" + md5 + ".abc"] = c;
        }
        res.Write("Dependence.json", R"({"assetVersion": "1", "abVersions": {)" + versions + R"(}, "abSizes": {)" +
                                         sizes + R"(}, "StageDependence": {)" + deps + "}}");
        // Loaded after the list is written, so the new instance starts from it; the address prefix
        // is then made from the version it read.
        AssetBundleManager* m = AssetBundleManager::LoadNewInstance();
        m->SetUrlPrex(NetConfig::GetAbcUrlPrefix(m->GetAssetVersion()));
        return m;
    }
    Server::Reply Answer(const Server::Request& r) {
        Server::Reply reply;
        const auto it = files.find(r.path);
        if (it == files.end()) {
            reply.status = 404;
            return reply;
        }
        const Content& c = it->second;
        // The listed digest always comes from bytes, so sending served instead gives a file that
        // does not match its list entry.
        reply.body = c.served.empty() ? c.bytes : c.served;
        reply.headers["Accept-Ranges"] = "bytes";
        if (r.method == "HEAD") {
            // Leaving out the length makes the downloader see a source length of zero.
            reply.sendLength = !c.headWithoutLength;
            if (c.cut) reply.body = c.bytes;
        } else if (c.cut) {
            // For 15 bytes the transfer stops after 7.
            reply.cutAfter = reply.body.size() / 2;
        }
        return reply;
    }
    bool Finished(std::size_t n) {
        // Counting events is not enough: the callback queue must be empty too, so that no event is
        // still waiting to be delivered when the test compares the list.
        return RunNetworkUntil([&] { return events.size() >= n && AssetBundleManager::PendingCallbackCount() == 0; });
    }
    // On disk the file ends in .ab, while its address ends in .abc.
    fs::path Downloaded(const std::string& name) const {
        const std::string md5 = BundlePacker::Md5("bundle " + name);
        return dir_ / "DownloadData" / (name + "_" + md5 + ".ab");
    }

    std::unique_ptr<Server> server;
    std::map<std::string, Content> files;
    std::vector<std::string> events;
    std::vector<double> starts;
};

TEST_F(BundleDownloads, FilesComeOneAfterAnotherASecondOfRealTimeApart) {
    AssetBundleManager* m = Serve({{"stage_03", {}}, {"stage_04", {}}});
    engine::Time::SetTimeScale(0);  // a paused game does not hold the downloads
    m->DownloadBundle({"stage_03", "stage_04"});
    // Two files with a start and a done each make four events.
    ASSERT_TRUE(Finished(4)) << log.Text();
    EXPECT_EQ(events, (std::vector<std::string>{"start stage_03", "done stage_03", "start stage_04", "done stage_04"}));
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_GE(starts[1] - starts[0], VelkDownloadManager::kPauseBetweenFilesSeconds);
    // The upper bound leaves one second for the transfer itself and shows that the pause is not
    // taken twice.
    EXPECT_LT(starts[1] - starts[0], VelkDownloadManager::kPauseBetweenFilesSeconds + 1.0);
    EXPECT_TRUE(fs::exists(Downloaded("stage_03")));
    EXPECT_TRUE(fs::exists(Downloaded("stage_04")));
    // The status cache after a completed file: its length and the finished flag.
    AllUrlStatus cache;
    // Read back from disk, not from memory, so this also proves that the cache was written in a
    // form it can parse.
    ASSERT_TRUE(cache.FromText(
        *engine::Files::ReadAllText(engine::FileRoot::Persistent, "DownloadData/VelkDownloadConfig.dat")));
    ASSERT_EQ(cache.urlStatusList.size(), 2u);
    for (const auto& r : cache.urlStatusList) {
        EXPECT_TRUE(r->bFinished);
        // The length of "bundle stage_03", and of "bundle stage_04" as well.
        EXPECT_EQ(r->totalLength, 15);
        // Answer sends Accept-Ranges: bytes with each file it finds.
        EXPECT_TRUE(r->bSupportRange);
    }
    EXPECT_TRUE(m->IsStageAvailable(3)) << "its file checks out now";
}

TEST_F(BundleDownloads, AHeadWithoutLengthFailsAndStopsTheList) {
    AssetBundleManager* m = Serve({{"stage_03", {.headWithoutLength = true}}, {"stage_04", {}}});
    m->DownloadBundle({"stage_03", "stage_04"});
    // The failure comes from the HEAD answer, before the start event, so a single event is all
    // there is.
    ASSERT_TRUE(Finished(1));
    // Gives stage_04 time to begin if the list went on; the unchanged events show that it did not.
    RunSeconds(2);
    EXPECT_EQ(events, std::vector<std::string>{"failed stage_03: obtain src length is zero!"});
    EXPECT_FALSE(fs::exists(dir_ / "DownloadData" / VelkDownloadManager::ConfigFileName))
        << "no length, no cache write";
}

TEST_F(BundleDownloads, AFileOfOtherContentIsDeletedAndTheNextStillComes) {
    // "tampered bundle" also has 15 bytes, exactly the listed size, so the length check passes and
    // only the digest can refuse the file. Keep the lengths equal if either text changes.
    AssetBundleManager* m = Serve({{"stage_03", {.served = "tampered bundle"}}, {"stage_04", {}}});
    m->DownloadBundle({"stage_03", "stage_04"});
    // A start and a failure, then a start and a done: wrong content ends this file but not the
    // list, unlike a missing length or a short transfer.
    ASSERT_TRUE(Finished(4)) << log.Text();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[1], "failed stage_03: check file md5 not match:" + Downloaded("stage_03").string());
    EXPECT_EQ(events[3], "done stage_04");
    EXPECT_FALSE(fs::exists(Downloaded("stage_03")));
    EXPECT_FALSE(m->IsStageAvailable(3));
}

TEST_F(BundleDownloads, ACutTransferFailsAndLeavesNoFile) {
    AssetBundleManager* m = Serve({{"stage_03", {.cut = true}}, {"stage_04", {}}});
    m->DownloadBundle({"stage_03", "stage_04"});
    ASSERT_TRUE(Finished(2)) << log.Text();
    // Time enough for stage_04 to start, which it must not do after a cut transfer.
    RunSeconds(2);
    EXPECT_EQ(events, (std::vector<std::string>{"start stage_03", "failed stage_03: short transfer"}));
    std::vector<std::string> left;
    // The .ini and .dat files are the bookkeeping kept beside the bundles; anything else here
    // would be a partial download left behind.
    for (const auto& e : fs::directory_iterator(dir_ / "DownloadData"))
        if (e.path().extension() != ".ini" && e.path().extension() != ".dat") left.push_back(e.path().filename());
    // The message is evaluated only when the expectation fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(left.empty()) << left.front();
}

TEST_F(BundleDownloads, ABodyPastItsListedSizeIsStopped) {
    // Called for its effect on the server, which now offers the real 15 bytes; the manager it
    // returns is replaced below.
    Serve({{"stage_03", {}}});
    // The same file listed at 4 bytes.
    engine::Object::DestroyImmediate(AssetBundleManager::GetInstance()->gameObject());
    // Removes what the first instance kept on disk, so the second one starts from the rewritten
    // list.
    fs::remove(dir_ / "DownloadData" / "BundleConfig.ini");
    // The digest is the right one and only the size is wrong, so the failure can come from nothing
    // but the size: 15 bytes are sent where 4 are listed.
    res.Write("Dependence.json", R"({"assetVersion": "1", "abVersions": {"stage_03": ")" +
                                     BundlePacker::Md5("bundle stage_03") + R"("}, "abSizes": {"stage_03": "4"}})");
    AssetBundleManager* m = AssetBundleManager::LoadNewInstance();
    m->SetUrlPrex(NetConfig::GetAbcUrlPrefix(m->GetAssetVersion()));
    m->DownloadBundle({"stage_03"});
    ASSERT_TRUE(Finished(2)) << log.Text();
    EXPECT_EQ(events, (std::vector<std::string>{"start stage_03", "failed stage_03: short transfer"}));
    EXPECT_FALSE(fs::exists(Downloaded("stage_03")));
}

TEST_F(BundleDownloads, ThePreDownloadRunsOnlyWhenTheRemoteSwitchIsTrue) {
    // Only the JSON value true switches it on; the number 1, the string "true" and a missing key
    // all leave it off.
    const struct {
        const char* extra;
        bool on;
    } cases[] = {{"", false},
                 {R"({"other": true})", false},
                 {R"({"bundle_predownload": 1})", false},
                 {R"({"bundle_predownload": "true"})", false},
                 {R"({"bundle_predownload": true})", true}};
    for (const auto& c : cases) {
        // Set before the instance is loaded, because the switch is looked up during loading;
        // changing the answer later needs a new instance, as made below.
        sdk->Answer("getExtraData", std::string(c.extra));
        if (AssetBundleManager::IsInstantiated())
            engine::Object::DestroyImmediate(AssetBundleManager::GetInstance()->gameObject());
        AssetBundleManager::LoadNewInstance();
        EXPECT_EQ(AssetBundleManager::GetInstance()->mPreDownloadActive_, c.on) << c.extra;
    }
    // Around the highest stage reached: stage 3 is a candidate for 3, and each file sends its events.
    engine::Object::DestroyImmediate(AssetBundleManager::GetInstance()->gameObject());
    AssetBundleManager* m = Serve({{"stage_03", {}}});
    // Still true because the SDK keeps the answer of the last row above. That row has to remain
    // the one that switches it on.
    ASSERT_TRUE(m->mPreDownloadActive_);
    gm->GetRunningData()->mAchieveStage_ = 3;
    // Clears the calls of the loads above, so the first event seen belongs to this download.
    sdk->ClearCalls();
    m->StartPreDownload(false);
    ASSERT_TRUE(RunNetworkUntil([&] { return Events().size() >= 2; })) << log.Text();
    EXPECT_EQ(Events().front().first, "9resource_pre_downloadstart");
    EXPECT_EQ(Events().back().first, "10resource_pre_downloadsucess");
    EXPECT_TRUE(fs::exists(dir_ / "DownloadData" / VelkDownloadManager::ConfigFileName));
}

TEST_F(BundleDownloads, ADamagedStatusCacheCountsAsEmpty) {
    // JSON that breaks off inside a record, as a half-written file would. It has to be in place
    // before GetInstance, which reads it.
    WritePersistent("DownloadData/VelkDownloadConfig.dat", R"({"urlStatusList": [{"urlName": )");
    VelkDownloadManager* downloader = VelkDownloadManager::GetInstance();
    EXPECT_TRUE(downloader->allUrlStatus.urlStatusDict.empty());
    EXPECT_EQ(log.Count("VelkDownloadConfig.dat is damaged"), 1u);
    // A record whose file name is not its address's is refused, the others kept.
    AllUrlStatus cache;
    // The first record is consistent: stage_03_X.abc in the address and stage_03_X.ab on disk. The
    // second names a path outside the download folder, so it is dropped while the first survives
    // with its length of 9.
    ASSERT_TRUE(cache.FromText(R"({"urlStatusList": [
        {"urlName": "https://cdn/a/stage_03_X.abc", "totalLength": 9, "bFinished": true, "cacheName": "stage_03_X.ab"},
        {"urlName": "https://cdn/a/stage_04_Y.abc", "cacheName": "../../GameArchives/Uuid"}]})"));
    ASSERT_EQ(cache.urlStatusDict.size(), 1u);
    EXPECT_EQ(cache.urlStatusDict.begin()->second->totalLength, 9);
}

TEST_F(BundleDownloads, DownloadEventsCarryTheirAddressAndErrorWithoutCommas) {
    // Values are joined by commas into name,value pairs, so a comma inside a value becomes an
    // underscore; otherwise the reader would split it. The number leading the event name is one
    // above the argument: 4 gives 5resource_ask_downloadfail.
    DefaultListenerInstance::TrackEvent(4, "https://cdn,x/a.abc", "bad,worse");
    DefaultListenerInstance::TrackEvent(3, "https://cdn/a.abc", "");
    // Stage 0 sends its event without any values.
    DefaultListenerInstance::TrackEvent(0, "", "");
    // 12 and -1 lie outside the known stages and send nothing, which is why five calls give three
    // events.
    DefaultListenerInstance::TrackEvent(12, "https://cdn/a.abc", "");
    DefaultListenerInstance::TrackEvent(-1, "", "");
    EXPECT_EQ(Events(), (std::vector<std::pair<std::string, std::string>>{
                            {"5resource_ask_downloadfail", "url,https://cdn_x/a.abc,error,bad_worse"},
                            {"4resource_ask_downloadsucess", "url,https://cdn/a.abc"},
                            {"1resource_ask_download", ""}}));
}

}  // namespace
}  // namespace game
