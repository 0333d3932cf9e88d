/*
 * Turns scripted random fractions into the whole-number roll of a one-hit kill, and checks that a
 * forced kill pending on the controller is spent by the attacker tagged PlayerEmitter and not by a
 * wingman.
 */
#include "controller/GameManager.h"
#include "platform/engine/Random.h"
#include "tests/support/ControllerTest.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using BattleLedgerTest = testsupport::ControllerTest;

TEST_F(BattleLedgerTest, AForcedOneHitKillWaitsForThePlayersOwnBullet) {
    engine::GameObject* own = Make("Emitter");
    own->SetTag("PlayerEmitter");
    auto* ownAttacker = own->AddComponent<engine::Behaviour>();
    auto* wingman = Make("Wingman")->AddComponent<engine::Behaviour>();
    gm->mMustBeOneKillTime_ = 1;
    engine::Random::Script({0.5});
    EXPECT_EQ(gm->GetOneKillRandomValue(wingman), 50);
    EXPECT_EQ(gm->mMustBeOneKillTime_, 1);
    EXPECT_EQ(gm->GetOneKillRandomValue(ownAttacker), 0);
    EXPECT_EQ(gm->mMustBeOneKillTime_, 0);
    // The fraction is cut down, not rounded: 0.999 gives 99, so 100 is not reached.
    engine::Random::Script({0.999});
    EXPECT_EQ(gm->GetOneKillRandomValue(ownAttacker), 99);
    EXPECT_LT(gm->GetOneKillRandomValue(nullptr), 100);
}

}  // namespace
}  // namespace game
