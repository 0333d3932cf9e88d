/*
 * Checks how a fetched bundle list is judged and taken over, at three depths. The decision itself
 * runs through RemoteBundleList::Apply over a table of answers; the whole request coroutine then
 * runs against a local HTTP server, and last with settings that name no server. All of them start
 * from the same packaged list of two bundles, so a count of two means the old list is still in
 * effect. The server picks its reply by request number, so a fetch test fills answers before it
 * calls Fetch.
 */
#include "tools/bundle/BundlePacker.h"

#include "online/OnlineSettings.h"
#include "online/bundles/AssetBundleData.h"
#include "online/bundles/AssetBundleManager.h"
#include "online/bundles/RemoteBundleList.h"
#include "online/net/NetConfig.h"
#include "platform/net/FakeHttp.h"
#include "platform/net/Http.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/OnlineTest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

using Server = testsupport::LocalHttpServer;

// The MD5 strings stand in as bundle versions. Different source texts give different versions,
// which is what lets a test tell the old game data from the new.
const std::string kGameData = BundlePacker::Md5("game data");
const std::string kGameDataVorn = BundlePacker::Md5("game data vorn");
const std::string kNewGameData = BundlePacker::Md5("game data, new");

// A list text of the given bundles: name → (version, size).
std::string ListText(const std::vector<std::pair<std::string, std::pair<std::string, int>>>& bundles) {
    // The comma goes in front of an entry when the string already holds one, so no comma trails.
    // Sizes are written as quoted strings: gamedata with 1000 becomes "gamedata": "1000".
    std::string versions, sizes;
    for (const auto& [name, entry] : bundles) {
        versions += (versions.empty() ? "\"" : ",\"") + name + "\": \"" + entry.first + "\"";
        sizes += (sizes.empty() ? "\"" : ",\"") + name + "\": \"" + std::to_string(entry.second) + "\"";
    }
    return R"({"assetVersion": "1", "abVersions": {)" + versions + R"(}, "abSizes": {)" + sizes +
           R"(}, "StageDependence": {}})";
}

// Built from the version constants above. Constants of one source file are initialized in the
// order they are defined, so this has to stay below them.
const std::string kPackaged = ListText({{"gamedata", {kGameData, 1000}}, {"gamedatavorn", {kGameDataVorn, 1000}}});
// The server's newer list: new game data and one stage more.
const std::string kNewer = ListText({{"gamedata", {kNewGameData, 2048}},
                                     {"gamedatavorn", {kGameDataVorn, 1000}},
                                     {"stage_03", {BundlePacker::Md5("stage"), 10}}});

class RemoteBundleListTest : public testsupport::OnlineTest {
protected:
    // Makes a new object on each call, so a case that changes its list leaves the next case
    // untouched. The resource versions are set apart from the list text, because they describe the
    // game data that ships with the program.
    std::shared_ptr<AssetBundleData> Packaged() const {
        auto list = std::make_shared<AssetBundleData>();
        list->SetCurrentDependence(kPackaged);
        list->SetResourcesGameDataVersions(kGameData, kGameDataVorn);
        return list;
    }
};

// Apply returns two lists that can differ. For the answer with fewer bundles, one against the
// packaged two, current takes the new list and counts 1 while inEffect stays at 2; gamedata is
// still reported as changed and the outcome is ok.
TEST_F(RemoteBundleListTest, AnAnswerReplacesTheListInEffectOnlyWhenItListsAsMuch) {
    const std::string fewer = ListText({{"gamedata", {kNewGameData, 2048}}});
    const struct {
        const char* name;
        std::optional<std::string> answer;
        int inEffectCount;
        int currentCount;
        std::vector<std::string> gameData;
        bool ok;
    } cases[] = {
        {"no fetch needed", std::nullopt, 2, 2, {}, true},
        {"a newer list with more bundles", kNewer, 3, 3, {"gamedata"}, true},
        {"a newer list with fewer bundles", fewer, 2, 1, {"gamedata"}, true},
        {"no answer", std::string(), 2, 2, {}, false},
        {"a cut answer", kNewer.substr(0, kNewer.size() / 2), 2, 2, {}, false},
        {"not an object", std::string("[1, 2]"), 2, 2, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto packaged = Packaged();
        // The same object goes in as both lists, the state before any fetch. 7 is the version
        // asked for, which both lists carry afterwards when the answer is accepted, even where
        // inEffect keeps its old bundles.
        const RemoteBundleList::Outcome out = RemoteBundleList::Apply({packaged, packaged}, c.answer, 7);
        EXPECT_EQ(out.lists.inEffect->GetBundlesCount(), c.inEffectCount);
        EXPECT_EQ(out.lists.current->GetBundlesCount(), c.currentCount);
        EXPECT_EQ(out.gameData, c.gameData);
        EXPECT_EQ(out.ok, c.ok);
        // A failed answer keeps the old version, so the next try fetches again.
        EXPECT_EQ(out.lists.inEffect->JsonVerion(), c.ok ? 7u : 0u);
        EXPECT_EQ(out.lists.current->JsonVerion(), c.ok ? 7u : 0u);
        // The packaged game data counts as present under any list.
        EXPECT_EQ(out.lists.inEffect->lists().ResourcesGameDataVersion, kGameData);
    }
}

// The fetch against a content server on this machine: the answer of each request is chosen in turn.
class RemoteBundleFetch : public RemoteBundleListTest {
protected:
    void SetUp() override {
        RemoteBundleListTest::SetUp();
        UseLocalServers();
        // Replies follow the order of requests, and the last one repeats when they run out: with a
        // single answer, requests 0, 1 and 2 all get answers[0]. The list must not be empty, since
        // back() needs an element.
        server = std::make_unique<Server>([this](const Server::Request&) {
            // The atomic increment gives each request its own number even if two handlers overlap.
            const int n = served++;
            return n < static_cast<int>(answers.size()) ? answers[static_cast<std::size_t>(n)] : answers.back();
        });
        OnlineSettings s;
        s.assetRoot = server->Root() + "/asset/online";
        s.applicationId = "app";
        OnlineSettings::Set(s);
        // Written before the manager is created, so its bundleData starts out with the two
        // packaged bundles.
        res.Write("Dependence.json", kPackaged);
        manager = AssetBundleManager::LoadNewInstance();
        manager->bundleData->SetResourcesGameDataVersions(kGameData, kGameDataVorn);
        manager->SetUrlPrex(NetConfig::GetAbcUrlPrefix(manager->GetAssetVersion()));
        // One second keeps the stalled reply's test short. The time-out message checked below
        // names this value.
        manager->listTimeoutSeconds_ = 1;
    }
    void TearDown() override {
        RemoteBundleListTest::TearDown();
        // The handler reads answers and served through this. Both are declared after server and
        // would be destroyed before it, so the server is ended here while they still exist.
        server.reset();
    }

    struct Reported {
        std::vector<std::string> names;
        bool ok = false;
        std::string size;
    };
    // Runs the fetch to its report.
    std::optional<Reported> Fetch(std::uint32_t version) {
        // Shared with the callback, because the coroutine may outlive this call when the wait
        // below gives up first.
        auto reported = std::make_shared<std::optional<Reported>>();
        manager->StartCoroutine(
            manager->RequestedGameData(manager->UrlPrex() + AssetBundleManager::DependenceName, version,
                                       [reported](std::vector<std::string> names, bool ok, std::string size) {
                                           *reported = Reported{std::move(names), ok, std::move(size)};
                                       }));
        // The wait is bounded. If no report came, the returned optional is empty, which is why the
        // tests assert on it before they read a field.
        RunNetworkUntil([&] { return reported->has_value(); }, 20000);
        return *reported;
    }
    static Server::Reply Body(std::string body) {
        Server::Reply r;
        r.body = std::move(body);
        return r;
    }

    std::unique_ptr<Server> server;
    std::vector<Server::Reply> answers;
    std::atomic<int> served{0};
    AssetBundleManager* manager = nullptr;
};

TEST_F(RemoteBundleFetch, ANewerListIsTakenOnceAndItsGameDataReportedSorted) {
    answers = {Body(kNewer)};
    const auto first = Fetch(5);
    ASSERT_TRUE(first) << log.Text();
    EXPECT_TRUE(first->ok);
    EXPECT_EQ(first->names, std::vector<std::string>{"gamedata"});
    // gamedata is the one bundle whose version changed under the same name, and its listed 2048
    // bytes are reported as 2 times 1024.
    EXPECT_EQ(first->size, "2kb");
    EXPECT_EQ(manager->bundleData->GetBundlesCount(), 3);
    EXPECT_EQ(manager->GetBundleVersion("gamedata"), kNewGameData);
    ASSERT_EQ(server->requests().size(), 1u);
    // The path joins the asset root's /asset/online, the application id app, the packaged
    // assetVersion 1 and the list's file name.
    EXPECT_EQ(server->requests()[0].method, "GET");
    EXPECT_EQ(server->requests()[0].path, "/asset/online/app/1/Dependence.json");
    // The list is as new as asked now: no second request.
    const auto again = Fetch(5);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->ok);
    EXPECT_EQ(server->requests().size(), 1u);
}

TEST_F(RemoteBundleFetch, ADamagedAnswerIsTriedAgainToItsBoundThenReportedOnceAsAFailure) {
    // The text breaks off inside a string, so it cannot be parsed. As the only answer it is served
    // for every attempt.
    answers = {Body(R"({"assetVersion": "1", "abVersions": {"gamedata": ")")};
    const auto reported = Fetch(5);
    ASSERT_TRUE(reported) << log.Text();
    EXPECT_FALSE(reported->ok);
    EXPECT_TRUE(reported->names.empty());
    EXPECT_EQ(server->requests().size(), static_cast<std::size_t>(AssetBundleManager::kListAttempts));
    // One line for the whole run of attempts, not one for each.
    EXPECT_EQ(log.Count("the bundle list failed 3 times"), 1u) << log.Text();
    EXPECT_EQ(manager->bundleData->GetBundlesCount(), 2);
    EXPECT_EQ(manager->GetBundleVersion("gamedata"), kGameData);
    // Both members still refer to the same list object, so the failure replaced neither.
    EXPECT_EQ(manager->CurrentBundleData, manager->bundleData);
}

TEST_F(RemoteBundleFetch, ASlowAnswerIsGivenUpAtItsTimeOutAndTheNextTryTakesTheList) {
    Server::Reply slow;
    slow.stall = true;
    // Request 0 stalls until the client's time-out and request 1 gets the newer list, so success
    // takes exactly two requests.
    answers = {slow, Body(kNewer)};
    const auto reported = Fetch(5);
    ASSERT_TRUE(reported) << log.Text();
    EXPECT_TRUE(reported->ok);
    EXPECT_EQ(reported->names, std::vector<std::string>{"gamedata"});
    EXPECT_EQ(server->requests().size(), 2u);
    EXPECT_EQ(log.Count("the bundle list did not come (timed out after 1 s)"), 1u) << log.Text();
}

// The packaged settings name no content root: the fetch reports a failure and sends nothing.
TEST_F(RemoteBundleListTest, WithThePackagedSettingsNothingIsSent) {
    // The fake records what is sent, which lets the test prove that no request left at all.
    engine::FakeHttp& http = engine::Http::UseFake();
    res.Write("Dependence.json", kPackaged);
    AssetBundleManager* m = AssetBundleManager::LoadNewInstance();
    m->SetUrlPrex(NetConfig::GetAbcUrlPrefix(m->GetAssetVersion()));
    std::optional<bool> ok;
    m->StartCoroutine(m->RequestedGameData(m->UrlPrex() + AssetBundleManager::DependenceName, 5,
                                           [&](std::vector<std::string>, bool success, std::string) { ok = success; }));
    RunFrames(3);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(*ok);
    EXPECT_TRUE(http.sent().empty());
    // The version stays 0, so a later request for version 5 still counts as due.
    EXPECT_EQ(m->bundleData->JsonVerion(), 0u);
}

}  // namespace
}  // namespace game
