/*
 * Checks what the static BackEnd facade answers about identity and session: digests, language and
 * platform codes, the uuid with its save and key hash, delayed actions, the ban and the two ways
 * to the splash scene. Tests set state directly on gm, save and BackEnd's static members, then
 * read return values or the recorded calls. Delayed work and scene changes need frames to pass, so
 * those tests run frames or seconds before they look.
 */
#include "controller/GameManager.h"
#include "online/BackEnd.h"
#include "persistence/SaveNeighbours.h"
#include "platform/engine/Application.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "tests/support/OnlineTest.h"
#include "tests/support/SaveNeighboursFake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace game {
namespace {

class BackEndIdentityTest : public testsupport::OnlineTest {
protected:
    // Matches whole lines, arguments included, so a call for player-1 is not counted for player-2.
    long Count(const std::string& line) const { return std::count(calls.begin(), calls.end(), line); }
};

TEST_F(BackEndIdentityTest, TheShortDigestIsTheLast24OfTheFull) {
    EXPECT_EQ(BackEnd::Md5Encrypt("abc", false), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(BackEnd::Md5Encrypt("abc", true), "3cd24fb0d6963f7d28e17f72");
    // The full digest has 32 hex digits; dropping the first 8 leaves the 24 of the short form. The
    // last text checks input outside ASCII.
    for (const std::string text : {"", "uuid-1", "ü"})
        EXPECT_EQ(BackEnd::Md5Encrypt(text, true), BackEnd::Md5Encrypt(text, false).substr(8)) << text;
}

TEST_F(BackEndIdentityTest, TheLanguageCodeFollowsTheGameLanguage) {
    const struct {
        int language;
        // 0, 13 and 77 all give "en", so a number far outside the others still gets a usable code,
        // and a code cannot be mapped back to one number.
        const char* code;
    } cases[] = {{0, "en"}, {1, "zh-cn"}, {2, "zh-tw"}, {4, "kr"}, {5, "pt-br"}, {12, "ar"}, {13, "en"}, {77, "en"}};
    for (const auto& c : cases) {
        gm->SetmLocalLanguage_(c.language);
        EXPECT_EQ(BackEnd::LanguageCode(), c.code) << c.language;
    }
    EXPECT_EQ(BackEnd::GetServerTYPE(), "server_overseas_online");
    using P = engine::RuntimePlatform;
    const struct {
        P platform;
        std::uint32_t os;
        const char* text;
    } platforms[] = {{P::Android, 0, "android"},
                     {P::IPhonePlayer, 1, "ios"},
                     {P::WindowsPlayer, 2, "windows"},
                     {P::OSXPlayer, 3, "mac"},
                     {P::LinuxPlayer, 4, "linux"}};
    for (const auto& c : platforms) {
        // OS and OSString follow the platform set at the moment of the call; nothing from the
        // previous round may stick.
        engine::Application::SetPlatform(c.platform);
        EXPECT_EQ(BackEnd::OS(), c.os) << c.text;
        EXPECT_EQ(BackEnd::OSString(), c.text);
    }
}

TEST_F(BackEndIdentityTest, ANewUuidOpensItsSaveAndTheSameOneKeepsTheKeyHash) {
    // Marks a save as open. Together with an unchanged uuid this is what turns a later SetUUID
    // into a no-op.
    save->archiveLoaded = true;
    BackEnd::SetUUID("player-1");
    EXPECT_EQ(Count("LoadOrCreateArchieve(player-1)"), 1);
    EXPECT_EQ(Count("SetLoginUuid(player-1)"), 1);
    const std::string hash = BackEnd::KeyHash();
    EXPECT_EQ(hash.size(), 32u);

    BackEnd::SetUUID("player-1");
    EXPECT_EQ(Count("LoadOrCreateArchieve(player-1)"), 1) << "the same uuid with a save loaded changes nothing";
    EXPECT_EQ(BackEnd::KeyHash(), hash);

    BackEnd::SetUUID("player-2");
    EXPECT_EQ(Count("LoadOrCreateArchieve(player-2)"), 1);
    EXPECT_EQ(BackEnd::UUID(), "player-2");
    EXPECT_NE(BackEnd::KeyHash(), hash);

    // Without a loaded save the same uuid opens the save again, raising that count to 2, while
    // SetLoginUuid stays at 1 because the uuid itself did not change.
    save->archiveLoaded = false;
    BackEnd::SetUUID("player-2");
    EXPECT_EQ(Count("LoadOrCreateArchieve(player-2)"), 2) << "the same uuid opens its save while none is loaded";
    EXPECT_EQ(Count("SetLoginUuid(player-2)"), 1);
}

TEST_F(BackEndIdentityTest, DelayedActionsRunAfterTheirFramesOrRealSeconds) {
    std::vector<std::string> ran;
    BackEnd::PushActionDelayFrame([&] { ran.push_back("now"); }, 0);
    EXPECT_EQ(ran, std::vector<std::string>{"now"}) << "0 frames runs before the call returns";
    // Due on the second frame from here: after one RunFrames the list still holds only "now",
    // after the next its last entry is "frames".
    BackEnd::PushActionDelayFrame([&] { ran.push_back("frames"); }, 2);
    engine::Time::SetTimeScale(0);  // real time goes on
    BackEnd::PushActionDelay([&] { ran.push_back("seconds"); }, 0.5f);
    RunFrames(1);
    EXPECT_EQ(ran.size(), 1u);
    RunFrames(1);
    EXPECT_EQ(ran.back(), "frames");
    RunSeconds(0.5);
    EXPECT_EQ(ran.back(), "seconds");
    bool answered = false;
    // The rank callback runs before the call returns, with ok false and a zeroed record, so
    // callers must not read the zeros as a real rank.
    BackEnd::GetSelfRankInfo(0, [&](bool ok, const GameRunningData::ExRankData& r) {
        answered = !ok && r.mRank_ == 0 && r.mHighestScore_ == 0 && r.mTime_ == 0;
    });
    EXPECT_TRUE(answered) << "inside the call";
    // An empty callback has to be tolerated; the test passes here simply by the call returning.
    BackEnd::GetSelfRankInfo(0, {});
}

TEST_F(BackEndIdentityTest, ABanLastsUntilItsExpiryOnTheServerClock) {
    gm->mSyncTime_ = 10'000;
    EXPECT_FALSE(BackEnd::IsInBlackList());
    // With the clock at 10'000 and the expiry at 20'000 the ban holds.
    GameManager::BlackExpiredTime = 20'000;
    EXPECT_TRUE(BackEnd::IsInBlackList());
    EXPECT_FALSE(BackEnd::CheckBlackExpired());
    // The expiry moment itself is already free: at exactly 20'000 the ban is over and counts as
    // expired.
    gm->mSyncTime_ = 20'000;
    EXPECT_FALSE(BackEnd::IsInBlackList());
    EXPECT_TRUE(BackEnd::CheckBlackExpired());
}

TEST_F(BackEndIdentityTest, ARateLimitedLoginLeavesForTheSplashWithItsNotice) {
    testsupport::Calls neighbours;
    // Swaps in a fake that records into neighbours and keeps the previous factory, which must be
    // installed again at the end so later tests do not write to this local.
    auto program = SaveNeighboursSlot::Exchange(
        [&] { return std::make_unique<testsupport::RecordingSaveNeighbours>(&neighbours); });
    // Follows each change of factory, here and at the end, so that an instance made by the former
    // one is not used further.
    SaveNeighbours::Reset();
    engine::SceneManager::RegisterScene("Scene_Splash", [](engine::Scene&) {});
    BackEnd::RefreshCurrentLimited();
    EXPECT_TRUE(neighbours.empty()) << "not limited: nothing";
    BackEnd::IsCurrentLimited = true;
    BackEnd::CurrentLimitedDesc = "Too many sign-ins, try later";
    BackEnd::IsLoginRequesting = true;
    BackEnd::RefreshCurrentLimited();
    // Both flags change inside the call, before any frame runs; the scene change and the notice
    // come later.
    EXPECT_FALSE(BackEnd::IsLoginRequesting);
    EXPECT_FALSE(GameManager::IsCanPlay);
    ASSERT_TRUE(RunUntil([&] { return !neighbours.empty(); }));
    // By the time the notice is recorded the splash is already the active scene, so the popup
    // belongs to it and not to the scene being left.
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Scene_Splash");
    EXPECT_EQ(neighbours, testsupport::Calls{"ShowNoticePopup(Too many sign-ins, try later,false,)"});
    SaveNeighboursSlot::Install(std::move(program));
    SaveNeighbours::Reset();
}

TEST_F(BackEndIdentityTest, GoSplashRestartsWithANewControllerOnceTheSplashLoaded) {
    engine::SceneManager::RegisterScene("Scene_Splash", [](engine::Scene&) {});
    // The reference turns false once the controller is destroyed, which lets the test watch its
    // end without touching a dead object.
    const engine::Ref<GameManager> old(gm);
    BackEnd::GoSplash();
    RunSeconds(0.9);
    EXPECT_TRUE(old) << "the old controller stays while the splash is not loaded";
    ASSERT_TRUE(RunUntil([&] { return !old; }, 120));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Scene_Splash");
    EXPECT_TRUE(BackEnd::IsInstantiated()) << "the facade outlives the controller";
}

}  // namespace
}  // namespace game
