// The phantom copies of the fighter and the ramming wingman.
#include "battle/player/FollowConstraint.h"
#include "battle/player/Plantom.h"
#include "battle/player/WingmanForceCollision.h"
#include "battle/tests/CompanionsFixture.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game::playertest {
namespace {

class PhantomTest : public CompanionsFixture {};

TEST_F(PhantomTest, ACopyFoldsInWhileTheLeaderIsPausedAndTrailsWithItsShareOfTheAttack) {
    EquipDefaultWeapon();
    Player& p = Fly();
    p.SetEmitterPause(false);
    Plantom* copy = p.CreatePlantom(p.gameObject(), 0.6f);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->gameObject()->CompareTag("PlayerEmitterGroup"));
    // The copy is completed over several frames, and its emitter group is not to be relied on
    // before mIsInit_ is set.
    ASSERT_TRUE(RunUntil([copy] { return copy->mIsInit_; }, 10));
    ASSERT_TRUE(copy->mEmitterGroup_);
    EXPECT_EQ(copy->mEmitterGroup_->gameObject()->name(), "PlayerPlane$PlantomEmitterGroup");
    for (const auto& e : copy->mEmitterGroup_->mBulletEmitterObjects_) EXPECT_TRUE(e && e->mSoundMute_);

    p.mMainEmitterGroup_->SetAttackValue(100);
    RunFrames(1);
    // The copy picks up a change of its leader's attack within a frame and takes its share of it:
    // 100 × 0.6 = 60.
    EXPECT_FLOAT_EQ(copy->mEmitterGroup_->GetAttackValue(), 60);
    // Gives the copy time to finish its move out of the plane; the same wait follows each pause
    // change below, because folding in and coming out are not instant.
    RunSeconds(0.6);
    EXPECT_EQ(copy->mDc_->mStatus_, FollowConstraint::kTrailing);
    const engine::Vector3 behind = p.transform()->position() - engine::Vector3(0, 0.5f, 0);
    EXPECT_EQ(copy->transform()->position(), behind);
    EXPECT_EQ(copy->transform()->localScale(), engine::Vector3::one() * 0.9f);

    p.SetEmitterPause(true);
    RunSeconds(0.6);
    EXPECT_TRUE(copy->mEmitterGroup_->IsPauseEmitters()) << "silent with its leader";
    EXPECT_EQ(copy->mDc_->mStatus_, FollowConstraint::kDetached);
    EXPECT_EQ(copy->transform()->localPosition(), engine::Vector3(0, 0, -100)) << "folded into the plane";

    p.SetEmitterPause(false);
    RunSeconds(0.6);
    EXPECT_FALSE(copy->mEmitterGroup_->IsPauseEmitters());
    // The leader has not moved since the position was computed, so the copy must return to exactly
    // the same place, half a unit below it.
    EXPECT_EQ(copy->transform()->position(), behind);
}

TEST_F(PhantomTest, APlaneRowWithoutAModelMakesNoCopy) {
    EquipDefaultWeapon();
    Player& p = Fly();
    model->GetPlayerPlaneData()->mDataIndex_ = 999;  // no such row: no model key
    EXPECT_EQ(p.CreatePlantom(p.gameObject(), 0.5f), nullptr);
}

class RamWingmanTest : public CompanionsFixture {
protected:
    WingmanForceCollision* Ram(Player& p) {
        const auto prefab = engine::Resources::Load<engine::GameObject>("Wingmen/Wingman_Ram");
        // A non-fatal check, because the fatal ASSERT macros can only be used in functions that
        // return void.
        EXPECT_TRUE(prefab);
        engine::GameObject* go = engine::Object::Instantiate(prefab.get());
        auto* ram = go->GetComponent<WingmanForceCollision>();
        ram->Init(&p, engine::Vector3(0.5f, 0, 0), 8, 1);
        return ram;
    }
    // Catches the NaN or infinity that normalizing a zero-length direction can leave in a position
    // or heading.
    static bool Finite(const engine::Vector3& v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    }
};

TEST_F(RamWingmanTest, WithoutAnEnemyNearItFliesInFormationAndSearchesEveryHalfSecond) {
    Player& p = Fly();
    WingmanForceCollision* ram = Ram(p);
    MakeFoe({0, 10.5f, 0});  // beyond 10 units
    RunSeconds(0.25);
    EXPECT_EQ(ram->mState_, WingmanForceCollision::State::eSerchEnemy);
    // The first search sets the timer to 0.5, so 0.25 s later 0.25 is left. The next search falls
    // at 0.5 s, and at 0.55 s the timer stands at 0.45.
    EXPECT_NEAR(ram->mSerchWaitTimer_, 0.25f, 0.02f) << "searched on its first frame";
    RunSeconds(0.3);
    EXPECT_NEAR(ram->mSerchWaitTimer_, 0.45f, 0.02f) << "and again half a second later";
    RunSeconds(2);
    // The formation place is the leader's position plus the wingman's offset; a foe out of range
    // must not draw it away.
    EXPECT_LT((ram->transform()->position() - (p.transform()->position() + ram->mPositionOffset_)).magnitude(), 0.01f);
}

TEST_F(RamWingmanTest, AChargeEndsAfterFourSecondsAndAPausedWingmanStaysInFormation) {
    Player& p = Fly();
    WingmanForceCollision* ram = Ram(p);
    // Paused before the foe appears, so that not even the search on the first frame can start a
    // charge.
    ram->SetPause(true);
    Foe* foe = MakeFoe({0, 3, 0});
    RunSeconds(1);
    EXPECT_EQ(ram->mState_, WingmanForceCollision::State::eSerchEnemy) << "paused";
    ram->SetPause(false);
    RunFrames(2);
    ASSERT_EQ(ram->mState_, WingmanForceCollision::State::eFollowEnemy);
    // With this much HP the foe survives the ramming, so only the time limit can end the charge.
    // It still runs after 3.85 s and is over at 4.05 s.
    foe->SetmHp(1000000);
    RunSeconds(3.85);
    EXPECT_EQ(ram->mState_, WingmanForceCollision::State::eFollowEnemy);
    RunSeconds(0.2);
    EXPECT_EQ(ram->mState_, WingmanForceCollision::State::eBack) << "the target still lives";
    EXPECT_TRUE(Finite(ram->transform()->position()));
}

TEST_F(RamWingmanTest, ALostTargetSendsItBackAndItRestsByTheShotIntervalFactor) {
    Player& p = Fly();
    WingmanForceCollision* ram = Ram(p);
    Foe* foe = MakeFoe({0, 3, 0});
    RunFrames(2);
    ASSERT_EQ(ram->mState_, WingmanForceCollision::State::eFollowEnemy);
    // Destroyed at once rather than at the end of the frame, so the wingman finds its target gone
    // in the very next update.
    engine::Object::DestroyImmediate(foe->gameObject());
    RunFrames(1);
    EXPECT_EQ(ram->mState_, WingmanForceCollision::State::eBack) << "no other enemy to charge";

    // Home already: a zero direction keeps the heading, and the rest starts.
    ram->transform()->SetPosition(p.transform()->position() + ram->mPositionOffset_);
    ram->mNormal_ = engine::Vector3(1, 0, 0);
    RunFrames(1);
    EXPECT_TRUE(Finite(ram->transform()->position()) && Finite(ram->mNormal_));
    ASSERT_EQ(ram->mState_, WingmanForceCollision::State::eWait);
    // Set when the rest has already begun, so the factor has to act on a running wait: 2 s × 0.5 =
    // 1 s. At 0.9 s it still waits, at 1.05 s it searches again.
    ram->SetEmitIntervalTimeEachWaveChangePercentValue(0.5f);
    RunSeconds(0.9);
    EXPECT_EQ(ram->mState_, WingmanForceCollision::State::eWait);
    RunSeconds(0.15);
    EXPECT_EQ(ram->mState_, WingmanForceCollision::State::eSerchEnemy) << "2 s × 0.5";
}

}  // namespace
}  // namespace game::playertest
