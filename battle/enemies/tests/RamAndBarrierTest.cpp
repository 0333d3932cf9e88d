// Rammers, turning along the path and the defend-mode barrier.
#include "battle/ScratchAttackerLease.h"
#include "battle/enemies/BumpToObject.h"
#include "battle/enemies/DefendEnemyCollider.h"
#include "battle/enemies/DefendObjectController.h"
#include "battle/enemies/DefendPlayerCollider.h"
#include "battle/enemies/MoveChangeDir.h"
#include "battle/enemies/tests/EnemyFixture.h"
#include "bullets/BeAttackTrigger.h"
#include "platform/engine/Mathf.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/support/FakeBattleObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace enemytest {
namespace {

// A body that, hit, deals a hit of its own the way a shock wave would: it borrows a scratch attacker too.
class CounterHitTarget : public testsupport::FakeBattleObject {
public:
    bool ownLoanWasAnother = false;
    int loansDuringHit = 0;
    void DoBeAttackLogic(game::AttackerAndAttackable* data) override {
        loansDuringHit = game::ScratchAttackerLease::ActiveCount();
        game::ScratchAttackerLease mine;
        ownLoanWasAnother = mine && mine.get() != data;
        if (mine) mine->SetAttackValue(1);
        FakeBattleObject::DoBeAttackLogic(data);
    }
};

class RamAndBarrierTest : public EnemyTest {
protected:
    // A collider on the player's layer, as the rammers search.
    engine::GameObject* Target(engine::Vector3 at) {
        engine::GameObject* go = Make("Target");
        go->SetLayer(9);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
        return go;
    }
    game::BumpToObject* Rammer(engine::Vector3 at) {
        engine::GameObject* go = Make("Rammer");
        go->transform()->SetPosition(at);
        return go->AddComponent<game::BumpToObject>();
    }
    game::DefendObjectController* Barrier(float home, float low) {
        engine::GameObject* go = Make("DefendObject");
        Make("EnemySide", go->transform())->AddComponent<game::DefendEnemyCollider>();
        Make("PlayerSide", go->transform())->AddComponent<game::DefendPlayerCollider>();
        auto* barrier = go->AddComponent<game::DefendObjectController>();
        barrier->mYMaxValue_ = home;
        barrier->mYMinValue_ = low;
        RunFrames(1);
        return barrier;
    }
    // A hit receiver's collider standing for `target`.
    engine::Collider2D* Contact(game::AttackerAndAttackable* target) {
        engine::GameObject* go = Make("Contact");
        auto* c = go->AddComponent<engine::CircleCollider2D>();
        go->AddComponent<game::BeAttackTrigger>()->mTaget_ = target;
        return c;
    }
    float Height(const game::DefendObjectController* b) const { return b->transform()->position().y; }
};

// With every roll a success the first frame rams; the next roll comes 3 s after the ram is over (charge 1.5 s,
// back 2.5 s, the turn back 0.5 s).
TEST_F(RamAndBarrierTest, ARammerRamsInItsFirstFrameAndRollsAgainThreeSecondsAfterTheRam) {
    Target({0, -3, 0});
    game::BumpToObject* ram = Rammer({0, 2, 0});
    ram->mChance_ = 1000;
    RunFrames(1);
    EXPECT_FALSE(ram->mActiveBump_);
    EXPECT_EQ(ram->mDestPos_, (engine::Vector3{0, -3, 0}));
    RunSeconds(1.5);
    EXPECT_NEAR(ram->transform()->position().y, -3, 0.1f) << "at the target after the charge (a frame on the way back)";
    RunSeconds(3.05);
    EXPECT_TRUE(ram->mActiveBump_) << "back home and ready";
    EXPECT_NEAR(ram->transform()->position().y, 2, 1e-3);
    RunSeconds(2.9);
    EXPECT_TRUE(ram->mActiveBump_);
    RunSeconds(0.2);
    EXPECT_FALSE(ram->mActiveBump_) << "the roll 3 s later rams again";
}

// The nearest target is chosen by squared distances truncated as the best one is kept: 4.7 and then 4.2 both
// truncate to 4, so the first found stays.
TEST_F(RamAndBarrierTest, ATruncatedTieInTheSearchKeepsTheFirstTargetFound) {
    Target({std::sqrt(4.7f), 0, 0});
    Target({0, std::sqrt(4.2f), 0});
    game::BumpToObject* ram = Rammer({0, 0, 0});
    ram->mChance_ = 1000;
    RunFrames(1);
    EXPECT_NEAR(ram->mDestPos_.x, std::sqrt(4.7f), 1e-5);
}

TEST_F(RamAndBarrierTest, TheCirclingVariantSwingsOntoTheTargetsCircleCirclesOnceAndFliesBack) {
    Target({0, -3, 0});
    game::BumpToObject* ram = Rammer({0, 2, 0});
    ram->mChance_ = 1000;
    ram->mIsOpenCircularMotion_ = true;
    ram->mCircularMationSpeed_ = 360;  // once round in a second
    RunFrames(1);
    EXPECT_NEAR(ram->mRotateAttachPoint_.y, -3, 1e-5);
    EXPECT_NEAR(ram->mDestPos_.y, -2.5f, 1e-5) << "the near point of the 0.5 circle";
    RunSeconds(1.55);
    EXPECT_TRUE(ram->mIsCirelAction_);
    RunSeconds(1.05);
    EXPECT_FALSE(ram->mIsCirelAction_);
    RunSeconds(3.1);
    EXPECT_TRUE(ram->mActiveBump_);
    EXPECT_NEAR(ram->transform()->position().y, 2, 1e-3);
    EXPECT_FLOAT_EQ(ram->mRotateAngle_, 0);
}

TEST_F(RamAndBarrierTest, AMoverTurnsItsNoseAlongItsPath) {
    engine::GameObject* go = Make("Mover");
    go->transform()->SetPosition({1, 1, 0});
    auto* turn = go->AddComponent<game::MoveChangeDir>();
    turn->mChangeRate_ = 1000;  // turns at once
    RunFrames(1);
    go->transform()->SetPosition({2, 1, 0});
    RunFrames(1);
    auto z = [go] { return engine::Mathf::DeltaAngle(0, go->transform()->eulerAngles().z); };
    EXPECT_NEAR(z(), 90, 1e-3) << "moving right";
    go->transform()->SetPosition({2, 0, 0});
    RunFrames(1);
    EXPECT_NEAR(z(), 0, 1e-3) << "moving down";
    RunFrames(1);
    EXPECT_NEAR(z(), 0, 1e-3) << "standing still turns nothing";
}

TEST_F(RamAndBarrierTest, AnEnemyTouchingTheBarrierDiesAndPushesItDownToItsLowest) {
    game::DefendObjectController* barrier = Barrier(-2, -3);
    EXPECT_FLOAT_EQ(Height(barrier), -2);
    barrier->transform()->SetPosition({0, -2.95f, 0});
    Enemy* e = Spawn(kPlain, false);
    barrier->OnEnemyEnter(Contact(e));
    EXPECT_EQ(e->GetHp(), 0);
    EXPECT_FALSE(e->mCanShowFallOffEffect_);
    EXPECT_FLOAT_EQ(Height(barrier), -3) << "0.05 above the lowest, pushed by 0.1";
    // Then it creeps back: each step is 0.01, the first and every next one after more than 0.1 s.
    std::vector<int> stepFrames;
    float last = Height(barrier);
    for (int f = 1; f <= 60; ++f) {
        RunFrames(1);
        const float now = Height(barrier);
        if (now != last) {
            EXPECT_NEAR(now - last, 0.01f, 1e-5) << "frame " << f;
            stepFrames.push_back(f);
        }
        last = now;
    }
    ASSERT_GE(stepFrames.size(), 7u);
    EXPECT_GE(stepFrames[0], 6);
    for (std::size_t i = 1; i < stepFrames.size(); ++i) {
        EXPECT_GE(stepFrames[i] - stepFrames[i - 1], 6);
        EXPECT_LE(stepFrames[i] - stepFrames[i - 1], 7);
    }
    gm->mDoDefendObjectControllerLogic_ = false;
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Height(barrier), last) << "the controller holds it after the last wave";
}

TEST_F(RamAndBarrierTest, ABossTouchingTheBarrierNeitherDiesNorMovesIt) {
    game::DefendObjectController* barrier = Barrier(-2, -3);
    Enemy* boss = Spawn(kBoss, true);
    barrier->OnEnemyEnter(Contact(boss));
    EXPECT_EQ(boss->GetHp(), boss->GetMaxHp());
    EXPECT_FLOAT_EQ(Height(barrier), -2);
}

// Every physics step of contact: 5 % of the maximum HP plus 10, as contact damage (tag 99), on an attacker of
// its own: a hit that deals one back (a shock wave) borrows another.
TEST_F(RamAndBarrierTest, ThePlayerTouchingTheBarrierTakesContactHitsOnALoanedAttacker) {
    game::DefendObjectController* barrier = Barrier(-2, -3);
    auto* plane = Make("Plane")->AddComponent<CounterHitTarget>();
    plane->SetmMaxHp(400);
    plane->SetmHp(400);
    engine::Collider2D* touch = Contact(plane);
    for (int step = 0; step < 3; ++step) barrier->OnPlayerStay(touch);
    ASSERT_EQ(plane->hits.size(), 3u);
    EXPECT_FLOAT_EQ(plane->hits[0].attack, 30);
    EXPECT_EQ(plane->hits[0].attacker->mTagID_, 99);
    EXPECT_EQ(plane->loansDuringHit, 1);
    EXPECT_TRUE(plane->ownLoanWasAnother);
    EXPECT_EQ(plane->GetHp(), 310);
}

TEST_F(RamAndBarrierTest, SetPosClampsTheValueToTheBarriersRange) {
    game::DefendObjectController* barrier = Barrier(-2, -3);
    struct Case {
        float v, seconds, height;
    };
    for (const Case c : {Case{1.5f, 0, -2}, Case{-1, 0, -3}, Case{0.5f, 0, -2.5f}, Case{1, 0.5f, -2}}) {
        barrier->SetPos(c.v, c.seconds);
        if (c.seconds > 0) RunSeconds(c.seconds + 0.05);
        EXPECT_NEAR(Height(barrier), c.height, 1e-4) << c.v;
    }
}

}  // namespace
}  // namespace enemytest
