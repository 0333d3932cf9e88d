/*
 * Applies a login reply to the game and checks what is left behind: the identity, the saved
 * archive, the bindings and the log. A test builds a reply with Reply(), alters it if needed, and
 * passes it either straight to BackEnd::ApplyLoginChoice or to the WaitMainMenuAndSaveGameData
 * coroutine, which first decides whether the reply is taken at all. Effects outside BackEnd are
 * read from the recorded call lines through Count(). BackEnd::CurLoginOpenId is static state, so a
 * test sets it before applying a reply.
 */
#include "controller/GameManager.h"
#include "online/BackEnd.h"
#include "protocol/Plane.pb.h"
#include "tests/support/OnlineTest.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace game {
namespace {

constexpr const char* kCloudUuid = "0123456789abcdef0123456789abcdef";

// Builds a new reply on each call, so a test may spoil its own without touching another. Only the
// google entry can match an open id.
std::shared_ptr<RespLogin> Reply() {
    auto reply = std::make_shared<RespLogin>();
    reply->set_success(true);
    reply->set_uuid(kCloudUuid);
    reply->mutable_response()->set_syncversion(12);
    auto* bind = reply->add_thirdpartybinds();
    bind->set_platform("google");
    bind->set_openid("open-1");
    reply->add_thirdpartybinds()->set_platform("facebook");  // no open id: not bound
    return reply;
}

class LoginApplyTest : public testsupport::OnlineTest {
protected:
    // Compares whole lines, so the arguments count too: a line "SaveArchiveData(false)" would not
    // add to the count of "SaveArchiveData(true)".
    long Count(const std::string& line) const { return std::count(calls.begin(), calls.end(), line); }
};

TEST_F(LoginApplyTest, ChoosingTheCloudTakesTheReplysIdentityAndSavesOnce) {
    int checkOpen = 0;
    engine::GameObject* owner = Make("owner");
    UI_Manager::GetInstance()->RegisterRefreshEvent(
        owner, [&](const std::string&) { ++checkOpen; }, "CheckOpen");
    BackEnd::CurLoginOpenId = "open-1";
    bool result = false;
    BackEnd::ApplyLoginChoice(Reply(), true, [&](bool ok) { result = ok; });
    EXPECT_TRUE(result);
    EXPECT_EQ(BackEnd::UUID(), kCloudUuid);
    EXPECT_EQ(Count(std::string("LoadOrCreateArchieve(") + kCloudUuid + ")"), 1);
    EXPECT_EQ(Count("SetLoginOpenID(open-1)"), 1);
    EXPECT_EQ(Count("SaveArchiveData(true)"), 1);
    EXPECT_TRUE(gm->mUuidData_->IsBindOpenId(kCloudUuid));
    EXPECT_EQ(gm->mUuidData_->FindMappedUUid("open-1", "google", "other"), kCloudUuid);
    EXPECT_EQ(gm->mUuidData_->LastSyncVersion(), 12u);
    EXPECT_TRUE(gm->mUuidData_->LocalArchiveSaved());
    EXPECT_FALSE(log.Contains("no binding of the reply names the current open id"));
    // The refresh is deferred: after one frame it has not fired yet, and the second frame fires it
    // once.
    RunFrames(1);
    EXPECT_EQ(checkOpen, 0);
    RunFrames(1);
    EXPECT_EQ(checkOpen, 1) << "two frames later";
    RunSeconds(2.1);
    EXPECT_TRUE(log.Contains("login: device", engine::LogLevel::Debug));
    EXPECT_FALSE(log.Contains("login: device", engine::LogLevel::Info)) << "the diagnostic is not shown";
    EXPECT_EQ(log.Text().find(kCloudUuid), std::string::npos) << "uuids reach the log masked";
}

TEST_F(LoginApplyTest, KeepingTheLocalProgressStillTakesTheIdentity) {
    // No binding of the reply carries open-2, which is what brings the warning checked below. The
    // login succeeds all the same.
    BackEnd::CurLoginOpenId = "open-2";
    bool result = false;
    BackEnd::ApplyLoginChoice(Reply(), false, [&](bool ok) { result = ok; });
    EXPECT_TRUE(result);
    EXPECT_EQ(BackEnd::UUID(), kCloudUuid);
    // This flag tells the two choices apart: true after the cloud was taken, false here, though
    // both choices save the archive once.
    EXPECT_FALSE(gm->mUuidData_->LocalArchiveSaved());
    EXPECT_EQ(Count("SaveArchiveData(true)"), 1);
    EXPECT_TRUE(log.Contains("no binding of the reply names the current open id", engine::LogLevel::Warning));
}

TEST_F(LoginApplyTest, OnlyASuccessfulReplyForAnAccountNotBannedWithAUsableUuidIsTaken) {
    const struct {
        const char* name;
        void (*spoil)(RespLogin&);
    } cases[] = {
        {"not a success", [](RespLogin& r) { r.set_success(false); }},
        {"banned", [](RespLogin& r) { r.set_isinblack(true); }},
        {"a uuid that names a path", [](RespLogin& r) { r.set_uuid("../../GameArchives/Uuid"); }},
        {"an empty uuid", [](RespLogin& r) { r.set_uuid(""); }},
    };
    for (const auto& c : cases) {
        auto reply = Reply();
        c.spoil(*reply);
        bool called = false;
        gm->StartCoroutine(BackEnd::WaitMainMenuAndSaveGameData(reply, [&](bool) { called = true; }));
        RunFrames(3);
        EXPECT_FALSE(called) << c.name;
        // A refused reply must leave the waiting slot empty, or the good reply further down would
        // find it taken.
        EXPECT_EQ(BackEnd::mCurWaitLoginData, nullptr) << c.name;
    }
    EXPECT_EQ(Count(std::string("LoadOrCreateArchieve(") + kCloudUuid + ")"), 0) << "nothing applied";
    // A good reply waits for the menu or the splash; a second one meanwhile ends at once.
    const auto first = Reply();
    gm->StartCoroutine(BackEnd::WaitMainMenuAndSaveGameData(first, {}));
    // The slot is filled before StartCoroutine returns, with no frame run in between.
    EXPECT_EQ(BackEnd::mCurWaitLoginData, first);
    gm->StartCoroutine(BackEnd::WaitMainMenuAndSaveGameData(Reply(), {}));
    RunFrames(3);
    EXPECT_EQ(BackEnd::mCurWaitLoginData, first) << "still waiting for a window";
}

}  // namespace
}  // namespace game
