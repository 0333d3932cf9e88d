/*
 * Covers two entry points of the controller on an opened save: signing in again with a social
 * account, which must switch the login to the account bound to that open id, and setting a notice,
 * which must end in the running data.
 */
#include "persistence/tests/SaveTest.h"

namespace game {
namespace {

class SignInIdentityTest : public SaveTest {};

TEST_F(SignInIdentityTest, ASocialReLoginTakesTheBoundAccountAndMarksTheIdentityFile) {
    Open();
    GameManager::SetLoginUuid(kUuid);
    EXPECT_TRUE(GameManager::IsShowAnonymousLogin());
    // Binds the open id to an account other than kUuid, so the login below can reach this uuid
    // only through the map.
    Uuid().AddMapUUid("fedcba9876543210fedcba9876543210", "open-x", "google");
    gm->LoginByOpenIdGoSplash("open-x", "google");
    EXPECT_EQ(GameManager::LoginUuid(), "fedcba9876543210fedcba9876543210");
    EXPECT_EQ(GameManager::LoginOpenID(), "open-x");
    EXPECT_EQ(Uuid()._Platform_CN, "google");
    EXPECT_EQ(Uuid()._IsHadOpenID_CN, "true");
    EXPECT_TRUE(Uuid().IsDirty());
    EXPECT_TRUE(Save().IsDirty());
    EXPECT_FALSE(GameManager::IsShowAnonymousLogin());
}

TEST_F(SignInIdentityTest, ANoticeOfTheControllerGoesThroughTheNoticeCheck) {
    Open();
    gm->SetNotice("maintenance tonight", 0);
    EXPECT_EQ(gm->NoticeMsg(), "maintenance tonight");
    EXPECT_NE(gm->GetRunningData()->mNotice_, nullptr);
    // An empty text withdraws the notice set before.
    gm->SetNotice("", 1);
    EXPECT_EQ(gm->GetRunningData()->mNotice_, nullptr);
}

}  // namespace
}  // namespace game
