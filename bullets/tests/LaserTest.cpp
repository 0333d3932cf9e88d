/*
 * Fires beams, ropes and rays from a bare emitter and checks their drawn length, width, colliders,
 * hit timing, attack value and clean-up. Owner() makes the emitter, Beam(), Ray() or Rope() fills
 * an asset, and Fire() spawns the laser from that asset and returns its component. Tests then
 * advance frames and read the line renderer, the laser's fields or the hits recorded by a fake
 * body. Many expected lengths depend on the cast radius of 0.075 that a width of 0.2 gives, and on
 * the default bodies being one unit high, so their lower edge lies half a unit below their centre.
 */
#include "bullets/FlexibleLaserCollisionCheck.h"
#include "bullets/NormalLaser.h"
#include "bullets/NormalLaserAsset.h"
#include "bullets/RayLaser.h"
#include "bullets/RayLaserAssert.h"
#include "bullets/tests/BulletsFixture.h"

#include <cmath>

namespace bullets_test {
namespace {

using game::BattleLayer;

// Adds laser assets, an owner emitter and screen walls to the bullet fixture, together with a
// helper that turns recorded hits into the gaps between them.
class LaserTest : public BulletsTest {
protected:
    // An emitter with no pattern of its own: the lasers' owner.
    static game::BulletEmitter* Owner(float attack = 10) {
        auto* e = Make("Emitter")->AddComponent<game::BulletEmitter>();
        e->SetAttackValue(attack);
        return e;
    }

    // The heading handed over stays straight up; the beam is tilted by the rotation alone. A
    // positive angle turns it to the left and -45 points it up and to the right.
    template <class Laser>
    static Laser* Fire(game::BulletBaseAsset& kind, game::BulletEmitter* owner, float angleZ = 0) {
        const engine::Vector3 at = owner->transform()->position();
        engine::GameObject* g =
            kind.GetBullet(owner, owner, at, at, owner->transform(), {0, 1, 0}, engine::Quaternion::Euler(0, 0, angleZ),
                           BattleLayer::ePlayerNormalBullet, 1);
        return g->GetComponent<Laser>();
    }

    static std::shared_ptr<game::NormalLaserAsset> Beam(float length, bool penetrating) {
        auto a = std::make_shared<game::NormalLaserAsset>();
        a->mMaxLength_ = length;
        a->mIsPenetration_ = penetrating;
        a->mIsGenerateCollider_ = true;
        // Equal start and hold widths keep the beam at one width from its first frame, so the cast
        // radius does not change during a test.
        a->mStartWidth_ = a->mHoldWidth_ = 0.2f;
        return a;
    }

    static std::shared_ptr<game::RayLaserAssert> Ray() {
        auto a = std::make_shared<game::RayLaserAssert>();
        a->mStartWidth_ = a->mHoldWidth_ = 0.2f;
        return a;
    }

    // A static wall on a screen-edge layer.
    static void Wall(int layer, engine::Vector3 at, engine::Vector2 size) {
        engine::GameObject* g = OnLayer(layer);
        g->transform()->SetPosition(at);
        g->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    }

    static std::vector<double> Gaps(const testsupport::FakeBattleObject& target) {
        std::vector<double> gaps;
        // Starting at 1 pairs each hit with the one before it. No hits or a single hit give an
        // empty list, which is why callers check the number of hits first.
        for (std::size_t i = 1; i < target.hits.size(); ++i)
            gaps.push_back(target.hits[i].time - target.hits[i - 1].time);
        return gaps;
    }
};

TEST_F(LaserTest, ABeamIsCutByTheFirstBodyWithinItsOwnLength) {
    struct Case {
        float length;
        bool penetrating;
        float enemyBottom;
        float drawn;
    };
    // In order: a body inside the length cuts the beam, a longer beam is cut further out, a body
    // beyond the end changes nothing, and a penetrating beam ignores a body it passes through.
    const std::vector<Case> cases = {{10, false, 4, 4}, {20, false, 15, 15}, {10, false, 15, 10}, {10, true, 4, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length * 100 + c.enemyBottom);
        engine::Runtime::Reset();
        auto* enemy = Body({0, c.enemyBottom + 0.5f, 0});
        auto kind = Beam(c.length, c.penetrating);
        kind->mColliderLengthFixedValue_ = 0.5f;
        auto* laser = Fire<game::NormalLaser>(*kind, Owner());
        RunFrames(1);
        EXPECT_NEAR(laser->mLineRendererCom_->GetPosition(1).y, c.drawn, 1e-4f);
        // The collider covers the factor 0.5 of the drawn length and starts at the emitter, so its
        // centre lies at a quarter of it. A beam drawn to 4 has a collider 2 long with its centre
        // at 1. The collider has to shrink with the cut beam, or it would reach past the body.
        EXPECT_NEAR(laser->mColliderCom_->size().y, c.drawn * 0.5f, 1e-4f);
        EXPECT_NEAR(laser->mColliderCom_->offset().y, c.drawn * 0.25f, 1e-4f);
        // Out of the way, the beam is whole again.
        enemy->transform()->SetPosition({50, 0, 0});
        RunFrames(2);
        EXPECT_NEAR(laser->mLineRendererCom_->GetPosition(1).y, c.length, 1e-4f);
    }
}

TEST_F(LaserTest, ABeamHitsATargetAtContactAndThenOncePerInterval) {
    auto* enemy = Body({0, 3, 0});
    auto kind = Beam(10, true);
    kind->mAttackEffectCheckTimer_ = 0.5f;
    Fire<game::NormalLaser>(*kind, Owner());
    RunSeconds(2.05);
    // Even with the first hit at 0.1 s and the longest permitted gaps of about 0.537 s, the fourth
    // hit falls near 1.71 s, well inside the run.
    ASSERT_GE(enemy->hits.size(), 4u);
    EXPECT_LT(enemy->hits.front().time, 0.1);
    for (double gap : Gaps(*enemy)) {
        EXPECT_GE(gap, 0.5 - 1e-6);
        // A hit may come late by 0.02 s plus one frame, but the bound above allows none to come
        // early.
        EXPECT_LE(gap, 0.5 + 0.02 + 1.0 / 60 + 1e-6);
    }
}

TEST_F(LaserTest, EachTargetOfABeamWaitsOutItsOwnInterval) {
    auto* first = Body({0, 3, 0});
    auto* second = Body({50, 6, 0});
    // The beam has to penetrate here. Otherwise the first body would cut it at 2.5 and the second
    // would never be reached.
    auto kind = Beam(10, true);
    kind->mAttackEffectCheckTimer_ = 0.5f;
    Fire<game::NormalLaser>(*kind, Owner());
    RunSeconds(0.25);
    // The second arrives halfway through the first's wait: it is hit at once, not on the first's clock.
    second->transform()->SetPosition({0, 6, 0});
    const double arrived = engine::Time::time();
    RunSeconds(1.8);
    for (const testsupport::FakeEnemy* enemy : {first, second}) {
        ASSERT_GE(enemy->hits.size(), 3u);
        for (double gap : Gaps(*enemy)) {
            EXPECT_GE(gap, 0.5 - 1e-6);
            EXPECT_LE(gap, 0.5 + 0.02 + 1.0 / 60 + 1e-6);
        }
    }
    EXPECT_LT(first->hits.front().time, 0.1);
    // Two frames are allowed for the contact to be noticed. On the first target's clock the second
    // would have waited about a quarter of a second.
    EXPECT_LE(second->hits.front().time - arrived, 2.0 / 60 + 1e-6);
}

TEST_F(LaserTest, WidthsGrowHoldAndNarrowOrHoldForGood) {
    struct Sample {
        double at;
        float low, high;
    };
    struct Case {
        float timeHold;
        std::vector<Sample> samples;
    };
    // The beam grows until 0.2 s, holds until 1.2 s and is gone by 1.4 s, so 0.1 and 1.32 fall in
    // the middle of a change and get wide bounds. With a hold time of 0 it does not narrow, and at
    // 5 s it still has full width.
    const std::vector<Case> cases = {
        {1, {{0.1, 0.4f, 0.6f}, {0.8, 1, 1}, {1.32, 0.1f, 0.9f}, {2.0, 0, 0}}},
        {0, {{0.1, 0.4f, 0.6f}, {0.8, 1, 1}, {5.0, 1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeHold);
        engine::Runtime::Reset();
        auto kind = Beam(10, true);
        kind->mIsGenerateCollider_ = false;
        kind->mStartWidth_ = 0;
        kind->mHoldWidth_ = 1;
        kind->mEndWidth_ = 0;
        kind->mTimeStartToHold_ = 0.2f;
        kind->mTimeHold_ = c.timeHold;
        kind->mTimeHoldToEnd_ = 0.2f;
        auto* laser = Fire<game::NormalLaser>(*kind, Owner());
        double now = 0;
        for (const Sample& s : c.samples) {
            // Samples carry times since the shot, so only the difference from the previous sample
            // is run.
            RunSeconds(s.at - now);
            now = s.at;
            EXPECT_GE(laser->mLineRendererCom_->startWidth(), s.low) << "at " << s.at;
            EXPECT_LE(laser->mLineRendererCom_->startWidth(), s.high) << "at " << s.at;
        }
    }
}

TEST_F(LaserTest, ABouncingBeamShowsOneSegmentPerBounceAndEndsAtTheLastWall) {
    // The walls are one unit thick with their centres at -2.5 and 2.5, which puts the inner faces
    // at -2 and 2.
    Wall(BattleLayer::eScreenColliderL, {-2.5f, 0, 0}, {1, 40});
    Wall(BattleLayer::eScreenColliderR, {2.5f, 0, 0}, {1, 40});
    auto kind = Beam(20, false);
    kind->mUseScreenReboundMode_ = true;
    kind->mScreenReboundTime_ = 2;
    auto* laser = Fire<game::NormalLaser>(*kind, Owner(), -45);  // up and to the right
    RunFrames(1);
    int shown = 0;
    for (const auto& segment : laser->mLaserSegmentObjectList_) shown += segment->activeSelf() ? 1 : 0;
    // Two bounces make three segments, and three segments need four points: the emitter, the right
    // wall, the left wall and the right wall again.
    EXPECT_EQ(shown, 3);
    ASSERT_EQ(laser->mColliderPoints2_.size(), 4u);
    const float r = (0.2f - 0.05f) * 0.5f;
    // The tip lies the cast's radius past the wall's face along the beam.
    EXPECT_NEAR(laser->mColliderPoints2_[1].x, 2 + r * std::sqrt(0.5f), 1e-3f);
    EXPECT_LT(laser->mColliderPoints2_[2].x, -1.5f);
    EXPECT_GT(laser->mColliderPoints2_[3].x, 1.5f);  // the third cast still met a wall: the path ends there
}

// A rope trailing its emitter: `nodes` nodes over the beam's length, its own collider object only when asked.
std::shared_ptr<game::NormalLaserAsset> Rope(int nodes, bool collider) {
    auto a = std::make_shared<game::NormalLaserAsset>();
    a->mIsFlexible_ = true;
    a->mFlexibleClipCount_ = nodes;
    a->mFlexibleMovementRate_ = 0.5f;
    a->mFlexibleRotationRate_ = 0.5f;
    a->mMaxLength_ = 10;
    a->mIsGenerateCollider_ = collider;
    a->mStartWidth_ = a->mHoldWidth_ = 0.2f;
    return a;
}

TEST_F(LaserTest, ARopeWithItsColliderHitsWhatItTouches) {
    auto* enemy = Body({0, 3, 0});
    auto* laser = Fire<game::NormalLaser>(*Rope(20, true), Owner(10));
    ASSERT_TRUE(laser->mFlexibleColliderObject_);
    EXPECT_TRUE(laser->mFlexibleColliderObject_->GetComponent<game::FlexibleLaserCollisionCheck>());
    RunSeconds(0.5);
    ASSERT_FALSE(enemy->hits.empty());
    EXPECT_EQ(enemy->hits.front().attacker.get(), laser);
    // The hit carries the laser as its attacker, not the emitter, while the attack value is the
    // emitter's own.
    EXPECT_FLOAT_EQ(enemy->hits.front().attack, 10);
}

TEST_F(LaserTest, ARopeWithoutAColliderIsDrawnAndHitsNothing) {
    auto* enemy = Body({0, 3, 0});
    game::BulletEmitter* owner = Owner();
    auto* laser = Fire<game::NormalLaser>(*Rope(20, false), owner);
    RunFrames(1);
    EXPECT_FALSE(laser->mFlexibleColliderObject_);
    const engine::LineRenderer* line = laser->mLineRendererCom_.get();
    ASSERT_EQ(line->positionCount(), 20);
    // 20 nodes over a length of 10 are 0.5 apart. The first sits on the emitter, so the last is at
    // 19 * 0.5 = 9.5 and not at 10.
    EXPECT_NEAR(line->GetPosition(19).y, 9.5f, 1e-3f);
    // The rope's head follows the emitter, the rest trails it.
    owner->transform()->SetPosition({1, 0, 0});
    RunFrames(1);
    EXPECT_NEAR(line->GetPosition(0).x, 1, 1e-4f);
    // The rates of 0.5 let a node cover only part of the way in a frame. A tail that was already
    // at 1 would mean the rope moves as a stiff rod.
    EXPECT_LT(line->GetPosition(19).x, 1);
    RunSeconds(1);
    EXPECT_TRUE(enemy->hits.empty());
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Text();
}

TEST_F(LaserTest, OverLongRopesAndBouncesAreCutToTheirCapsWithALogLineEach) {
    auto* rope = Fire<game::NormalLaser>(*Rope(100000, true), Owner());
    // The cap has to reach the nodes, the line and the collider alike, since all three describe
    // the same rope. The asset keeps the large number; only the laser's own count is cut.
    EXPECT_EQ(rope->mFlexibleMainTransforms_.size(), static_cast<std::size_t>(game::NormalLaser::kMaxFlexibleNodes));
    EXPECT_EQ(rope->mLineRendererCom_->positionCount(), game::NormalLaser::kMaxFlexibleNodes);
    EXPECT_EQ(rope->mCollider2D_->pointCount(), game::NormalLaser::kMaxFlexibleNodes);
    RunFrames(2);

    auto bounce = Beam(20, false);
    bounce->mUseScreenReboundMode_ = true;
    bounce->mScreenReboundTime_ = 100000;
    auto* beam = Fire<game::NormalLaser>(*bounce, Owner());
    EXPECT_EQ(beam->mScreenReboundTime_, game::NormalLaser::kMaxReboundTimes);
    // One segment more than the bounces, for the stretch before the first wall.
    EXPECT_EQ(beam->mLaserSegmentObjectList_.size(), static_cast<std::size_t>(game::NormalLaser::kMaxReboundTimes + 1));
    RunFrames(2);
    // The two frames after each shot would add further lines if the cut were reported again per
    // frame. The total of 2 is one for the rope and one for the bounces.
    EXPECT_EQ(log.Count("rope nodes and"), 2u) << log.Text();
}

TEST_F(LaserTest, AttackPercentScalesTheEmittersAttack) {
    struct Case {
        int percent;
        float attack;
    };
    // -1 switches the scaling off and passes on the full 10, whereas 0 is a real percentage and
    // leaves no attack. Beams and rays must agree on this.
    for (const Case c : {Case{-1, 10}, Case{0, 0}, Case{50, 5}}) {
        auto kind = Beam(10, true);
        kind->mAttackPercent_ = c.percent;
        EXPECT_FLOAT_EQ(Fire<game::NormalLaser>(*kind, Owner(10))->GetAttackValue(), c.attack) << c.percent;
        auto ray = Ray();
        ray->mAttackPercent_ = c.percent;
        EXPECT_FLOAT_EQ(Fire<game::RayLaser>(*ray, Owner(10))->GetAttackValue(), c.attack) << c.percent;
    }
}

TEST_F(LaserTest, ARayFollowsItsEmittersAttackAndAttackSpeedLive) {
    auto* enemy = Body({0, 4.5f, 0});
    game::BulletEmitter* owner = Owner(10);
    // The emitter's wave multiplier also shortens the ray's hit interval: 0.2 * 0.5 = 0.1 s.
    owner->mEmitIntervalTimeEachWaveChangePercentValue_ = 0.5f;
    auto kind = Ray();
    kind->mAttackEffectCheckTimer_ = 0.2f;
    kind->mMaterial_ = engine::Object::New<engine::Material>();
    auto* laser = Fire<game::RayLaser>(*kind, owner);
    RunSeconds(1);
    ASSERT_GE(enemy->hits.size(), 5u);
    for (double gap : Gaps(*enemy)) {
        EXPECT_GE(gap, 0.1 - 1e-6);
        EXPECT_LE(gap, 0.1 + 1.0 / 60 + 1e-6);
    }
    const float radius = (0.2f - 0.05f) * 0.5f;
    // The body's lower edge is at 4 and the circle's centre stops one radius short of it, at
    // 3.925.
    EXPECT_NEAR(laser->mLaserLength, 4 - radius, 1e-3f);  // where the cast circle touches
    // The texture scrolls at twice the speed.
    const double t = engine::Time::time();
    // Halving the interval doubles the scroll speed, which is where the 2 comes from. After one
    // second the offset is about -6.
    EXPECT_NEAR(laser->LineMaterial()->mainTextureOffset().x, static_cast<float>(t * 3 * -2), 1e-3f);

    owner->SetAttackValue(20);
    const std::size_t before = enemy->hits.size();
    // Long enough for at least one more hit at the interval of 0.1 s. The ray was fired while the
    // attack was 10, so a value copied at that moment would show up here.
    RunSeconds(0.2);
    ASSERT_GT(enemy->hits.size(), before);
    EXPECT_FLOAT_EQ(enemy->hits.back().attack, 20);
}

TEST_F(LaserTest, RayGrowthByItsSpeedOrByEasingOut) {
    struct Case {
        bool ray;
        float speed;
        int frames;
        float length;
    };
    // A speed of 0 falls back to 15 units a second, so half a second gives 7.5; a speed of 6 gives
    // 3. With mIsRay off, a frame closes 70 percent of what is left to 10: first 7, then 7 + 0.7 *
    // 3 = 9.1.
    const std::vector<Case> cases = {{true, 0, 30, 7.5f}, {true, 6, 30, 3}, {false, 15, 1, 7}, {false, 15, 2, 9.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames * 10 + c.speed);
        engine::Runtime::Reset();
        // A top edge in the way: edges never stop the ray.
        Wall(BattleLayer::eScreenColliderT, {0, 2, 0}, {10, 0.5f});
        auto kind = Ray();
        kind->mIsRay = c.ray;
        kind->mBaseSpeed_ = c.speed;
        auto* laser = Fire<game::RayLaser>(*kind, Owner());
        RunFrames(c.frames);
        EXPECT_NEAR(laser->mLaserLength, c.length, 1e-3f);
    }
}

TEST_F(LaserTest, ARayHitsOnlyTheNearerOfTwoTargets) {
    auto* near = Body({0, 3.5f, 0});
    auto* far = Body({0, 6.5f, 0});
    auto* laser = Fire<game::RayLaser>(*Ray(), Owner());
    RunSeconds(1.5);
    EXPECT_FALSE(near->hits.empty());
    EXPECT_TRUE(far->hits.empty());
    // The nearer body's lower edge is at 3, which ends the ray at 2.925 and keeps it away from the
    // farther one.
    EXPECT_NEAR(laser->mLaserLength, 3 - (0.2f - 0.05f) * 0.5f, 1e-3f);
}

TEST_F(LaserTest, APausedRayNarrowsAndRetractsAndShootsOutAgainOnResume) {
    auto kind = Ray();
    kind->mHoldWidth_ = 1;
    auto* laser = Fire<game::RayLaser>(*kind, Owner());
    RunSeconds(1);
    ASSERT_NEAR(laser->mLaserLength, 10, 0.3f);
    laser->Pause();
    RunSeconds(0.45);
    EXPECT_NEAR(laser->mLineRendererCom_->startWidth(), 0, 1e-4f);
    // The ray is still drawing back at this moment, so only an upper bound is given.
    EXPECT_LT(laser->mLaserLength, 4);
    laser->Resume();
    // Resuming starts again from the emitter at once, whatever length was left over from the
    // pause.
    EXPECT_EQ(laser->mLaserLength, 0);
    RunSeconds(0.45);
    EXPECT_NEAR(laser->mLineRendererCom_->startWidth(), 1, 1e-4f);
    EXPECT_GT(laser->mLaserLength, 6);
}

TEST_F(LaserTest, ADestroyedRayIsNeverToldOfItsTargetsDeath) {
    auto* enemy = Body({0, 3.5f, 0});
    auto* laser = Fire<game::RayLaser>(*Ray(), Owner());
    RunSeconds(0.5);
    ASSERT_FALSE(enemy->hits.empty());
    // One subscription for the target, although the ray has struck it several times by now.
    EXPECT_EQ(enemy->OnDead.Count(), 1u);
    // A death takes the target off the books.
    enemy->OnDead.Invoke(enemy->gameObject());
    EXPECT_TRUE(laser->mAttackTriggerDict.empty());
    EXPECT_EQ(enemy->OnDead.Count(), 0u);

    // The fake body is still in place after its death was announced, so the ray finds it again and
    // makes a new entry. That gives the destruction below a live subscription to release.
    RunSeconds(0.5);
    ASSERT_EQ(laser->mAttackTriggerDict.size(), 1u);
    engine::Object::DestroyImmediate(laser->gameObject());
    EXPECT_EQ(enemy->OnDead.Count(), 0u);
    enemy->OnDead.Invoke(enemy->gameObject());  // would call the destroyed laser without the held token
}

}  // namespace
}  // namespace bullets_test
