// The fighter's wingmen: the two slot wingmen and the extra ones, their following and banking, and the follow
// component the phantom copies trail with.
#include "battle/player/FollowConstraint.h"
#include "battle/player/WingmanForceCollision.h"
#include "battle/tests/CompanionsFixture.h"
#include "platform/engine/Mathf.h"

#include <gtest/gtest.h>

#include <functional>

namespace game::playertest {
namespace {

class WingmenTest : public CompanionsFixture {
protected:
    // The fighter with its authored wingman values, after the models have arrived.
    Player& FlyWingmen(int extraOffsets = 4, int frames = 4) {
        engine::GameObject* go = engine::GameObject::Create("PlayerPlane");
        go->SetLayer(9);
        player = go->AddComponent<Player>();
        // The values are in place before the first frame, because start-up builds the wingmen from
        // them. Their models take several frames to arrive: after a single frame only the left
        // wingman is there.
        AuthorWingmen(*player, extraOffsets);
        RunFrames(frames);
        return *player;
    }
};

TEST_F(WingmenTest, FiringSlotWingmenTakeTheirGroupAndExtrasGoByIndexWithinTheOffsets) {
    EquipDefaultWeapon();
    EquipWingman(EquipGoodPos::eLeftWingman, 0);
    EquipWingman(EquipGoodPos::eRightWingman, 0);
    Player& p = FlyWingmen(4, 1);
    EXPECT_TRUE(p.mLeftWingmanTrans_);
    EXPECT_FALSE(p.mRightWingmanTrans_) << "the right one waits for the left one's model";
    RunFrames(3);
    ASSERT_TRUE(p.mLeftWingmanTrans_ && p.mRightWingmanTrans_);
    EXPECT_EQ(p.mLeftWingmanTrans_->gameObject()->name(), "L_PlayerWingman");
    EXPECT_EQ(p.mRightWingmanTrans_->gameObject()->name(), "R_PlayerWingman");
    EXPECT_TRUE(p.mLeftWingmanTrans_->gameObject()->CompareTag("PlayerEmitterGroup"));
    EXPECT_EQ(p.mLeftWingmanTrans_->parent(), p.transform()->parent()) << "beside the plane, not under it";
    ASSERT_TRUE(p.mLeftWingmanEmitterGroup_);
    EXPECT_GT(p.mLeftWingmanEmitterGroup_->GetEmitterCount(), 0);
    EXPECT_FLOAT_EQ(p.mLeftWingmanEmitterGroup_->GetAttackChangeValue(), 0.5f) << "final damage 50 %";

    EXPECT_EQ(p.MaxWingmanCount(), 2);
    // One call serves both sides. The four offsets are split into halves of two, so the left
    // wingman takes index 0 and the right one 0 + 2 = 2.
    p.AddWingmanEmitterGroupByIndex(0);
    RunFrames(3);
    ASSERT_EQ(p.mAddWingmanTrans_.size(), 2u);
    EXPECT_TRUE(p.mAddWingmanTrans_.count(0) && p.mAddWingmanTrans_.count(2)) << "left's 0 and right's 0 + 2";
    EXPECT_EQ(p.mAddWingmanTrans_[2]->gameObject()->name(), "PlayerWingman_2");
    ASSERT_TRUE(p.mAddWingmanEmitterGroup_[2]);
    EXPECT_GT(p.mAddWingmanEmitterGroup_[2]->GetEmitterCount(), 0);
    // Each side has only the indexes 0 and 1. Without the limit, index 2 on the left would land on
    // the slot that already belongs to the right wingman.
    p.AddWingmanEmitterGroupByIndex(2);
    p.AddWingmanEmitterGroupByIndex(-1);
    RunFrames(3);
    EXPECT_EQ(p.mAddWingmanTrans_.size(), 2u) << "index 2 is past the left half of four offsets";
}

TEST_F(WingmenTest, WithoutExtraOffsetsAnExtraWingmanIsLoggedAndNotBuilt) {
    EquipDefaultWeapon();
    EquipWingman(EquipGoodPos::eLeftWingman, 0);
    EquipWingman(EquipGoodPos::eRightWingman, 0);
    Player& p = FlyWingmen(0);
    // Without offsets the limit is 3, so index 0 passes it and the missing offset is what stops
    // the build. Each of the two sides logs this once, hence the count of two.
    EXPECT_EQ(p.MaxWingmanCount(), 3);
    log.Clear();
    p.AddWingmanEmitterGroupByIndex(0);
    RunFrames(3);
    EXPECT_TRUE(p.mAddWingmanTrans_.empty());
    EXPECT_EQ(log.Count("no extra-wingman offset"), 2u) << log.Text();
}

TEST_F(WingmenTest, ABodyWingmanHasNoGroupAndItsHolderSitsAtTheOrigin) {
    EquipDefaultWeapon();
    EquipWingman(EquipGoodPos::eLeftWingman, 1);  // kind 1: the ramming body
    Player& p = FlyWingmen();
    ASSERT_TRUE(p.mLeftWingmanTrans_);
    // The holder does no following for this kind. The offset and the follow rate are handed to the
    // ramming body, which moves by itself.
    EXPECT_EQ(p.mLeftWingmanTrans_->position(), engine::Vector3::zero());
    EXPECT_FALSE(p.mLeftWingmanEmitterGroup_);
    ASSERT_TRUE(p.mLeftWingmanBase_);
    EXPECT_NE(dynamic_cast<WingmanForceCollision*>(p.mLeftWingmanBase_.get()), nullptr);
    EXPECT_EQ(p.mLeftWingmanBase_->mPositionOffset_, p.mLeftWingmanOffset_);
    EXPECT_FLOAT_EQ(p.mLeftWingmanBase_->mFollowRate_, 8);
    EXPECT_TRUE(p.mLeftWingmanBase_->mPause_) << "the battle starts with the weapons paused";
}

TEST_F(WingmenTest, HoldersBankTowardsTheSideTheyLagFrom) {
    EquipDefaultWeapon();
    EquipWingman(EquipGoodPos::eLeftWingman, 0);
    Player& p = FlyWingmen();
    ASSERT_TRUE(p.mLeftWingmanTrans_);
    p.mWingmanFollowRate_ = 0;  // the holder stays where the case puts it
    p.mRotateSpeed_ = 100;      // and turns all the way in one step
    struct Case {
        float dx;
        float yaw;
    };
    for (const Case c : {Case{0, 0}, Case{0.5f, -30}, Case{-0.5f, 30}}) {
        engine::Transform* holder = p.mLeftWingmanTrans_.get();
        // A positive dx puts the holder to the left of its place beside the plane. Lagging by 0.5
        // there must turn it to −30 degrees, and lagging to the right to +30.
        holder->SetPosition(p.transform()->position() + p.mLeftWingmanOffset_ - engine::Vector3(c.dx, 0, 0));
        // Starts at 10 degrees so that the case without lag also has to turn, back to 0.
        holder->SetEulerAngles(engine::Vector3(0, 10, 0));
        p.DoWingmanLogic(1.0f / 60);
        // Euler angles may be read back as 330 where −30 is meant; the wrapped difference treats
        // the two as equal.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(holder->eulerAngles().y, c.yaw), 0, 0.01f) << c.dx;
    }
}

TEST_F(WingmenTest, AFollowerRetracesARightAngleAndIgnoresRepeatedRequests) {
    engine::GameObject* origin = Make("Origin");
    auto* follower = Make("Follower")->AddComponent<FollowConstraint>();
    // The sign of the distance is dropped: −0.5 is stored as 0.5.
    follower->Init(origin->transform(), -0.5f);
    EXPECT_FLOAT_EQ(follower->mFixedDistance_, 0.5f);
    EXPECT_FLOAT_EQ(follower->transform()->position().z, -100) << "parked out of view";
    follower->Follow(0.5f, engine::Vector3::one());
    EXPECT_EQ(follower->transform()->localPosition(), engine::Vector3::zero()) << "a parked follower jumps in";
    // Had this request been taken, the attachment would still be running after 0.6 s and the scale
    // would be heading for 3, so the checks below would fail.
    follower->Follow(2, engine::Vector3::one() * 3);  // already attaching: nothing
    RunSeconds(0.6);
    ASSERT_EQ(follower->mStatus_, FollowConstraint::kTrailing);
    EXPECT_EQ(follower->transform()->position(), engine::Vector3(0, -0.5f, 0));
    EXPECT_EQ(follower->transform()->localScale(), engine::Vector3::one());

    // Moves the origin and runs one frame, so each call adds one point to the path the follower
    // retraces. It returns where the follower is after that frame.
    const auto step = [&](engine::Vector3 d) {
        origin->transform()->SetPosition(origin->transform()->position() + d);
        RunFrames(1);
        return follower->transform()->position();
    };
    for (int i = 0; i < 10; ++i) step({0, 0.1f, 0});
    EXPECT_EQ(follower->transform()->position(), engine::Vector3(0, 0.5f, 0));
    // The follower stays 0.5 behind along the path, not in a straight line. The origin has now
    // covered 1.1, so the follower stands at 0.6, still on the upward leg. It reaches the corner
    // at 1.0 once the origin has covered 1.5.
    EXPECT_EQ(step({0.1f, 0, 0}), engine::Vector3(0, 0.6f, 0)) << "still going straight up";
    for (int i = 0; i < 3; ++i) step({0.1f, 0, 0});
    EXPECT_EQ(step({0.1f, 0, 0}), engine::Vector3(0, 1.0f, 0)) << "at the corner";
    EXPECT_EQ(step({0.1f, 0, 0}), engine::Vector3(0.1f, 1.0f, 0)) << "then turning";

    // Detaching ends in the parked state from the start of the test, out of view at z = −100.
    follower->UnFollow(0.5f, engine::Vector3::one());
    RunSeconds(0.6);
    EXPECT_EQ(follower->transform()->localPosition(), engine::Vector3(0, 0, -100));
    // A scale of 2 here would show in the last check if a detached follower still took requests.
    follower->UnFollow(0.5f, engine::Vector3::one() * 2);  // already detached: nothing
    RunSeconds(0.6);
    EXPECT_EQ(follower->transform()->localScale(), engine::Vector3::one());
}

}  // namespace
}  // namespace game::playertest
