/*
 * Puts single bullets through flight, acceleration, hits, screen edges, homing, orbiting, death
 * and reuse from the pool. Most tests fill a bullet kind, call Shoot() and then either advance
 * frames or call TriggerEnter2D and DoBeAttackLogic directly, which checks one contact without
 * waiting for physics. DeathCount listens to OnDead, because dying exactly once matters: a bullet
 * that died twice could enter the pool twice and be handed to two shooters. Kinds are set up
 * before the shot, while tests of mid-flight changes write to the bullet's own fields.
 */
#include "bullets/BeAttackTrigger.h"
#include "bullets/BulletResistProperty.h"
#include "bullets/tests/BulletsFixture.h"

#include <cmath>
#include <functional>

namespace bullets_test {
namespace {

using game::BattleLayer;
using game::BulletDeadTriggerType;

// Counts a bullet's deaths.
struct DeathCount {
    // The callback holds this, so a DeathCount has to stay where it was built. The count is
    // declared before the token, so it is ready before the subscription starts and outlives it at
    // the end.
    int n = 0;
    engine::Subscription token;
    explicit DeathCount(game::NormalBullet* b) : token(b->OnDead.Subscribe([this](engine::GameObject*) { ++n; })) {}
};

TEST_F(BulletsTest, BulletComponentLookupFindsWhatGetComponentFinds) {
    game::NormalBullet* shot = Shoot(*BulletKind(BulletTemplate(), 1), {});
    EXPECT_EQ(game::NormalBullet::On(shot->gameObject()), shot);
    engine::GameObject* plain = engine::GameObject::Create("Plain");
    // The miss must not be remembered: a component added to the same object afterwards has to be
    // found. With two on one object, the first one added wins.
    EXPECT_EQ(game::NormalBullet::On(plain), nullptr);
    auto* first = plain->AddComponent<game::NormalBullet>();
    plain->AddComponent<game::NormalBullet>();
    EXPECT_EQ(game::NormalBullet::On(plain), first);
    EXPECT_EQ(game::NormalBullet::On(nullptr), nullptr);
}

TEST_F(BulletsTest, AccelerationStepsAWholeSpeedPerIntervalUpToTheEndSpeed) {
    auto kind = BulletKind(BulletTemplate(), 3);
    kind->mEndSpeed_ = 5;
    kind->mAccSpeed_ = 1;
    kind->mAccTime_ = 0.0167f;  // one frame: steps every frame
    game::NormalBullet* b = Shoot(*kind, {});
    std::vector<float> speeds;
    for (int i = 0; i < 3; ++i) {
        RunFrames(1);
        speeds.push_back(b->mCurrentSpeed_);
    }
    // The step of 1 is added whole once per interval and is not scaled by the frame time: 3 + 1 =
    // 4, then 5, where the end speed holds it.
    EXPECT_EQ(speeds, (std::vector<float>{4, 5, 5}));
}

// A shield or an emitter may turn a switch on through the bullet's field at any time: the next step must be the
// full one. A transform that took a child (no longer read from the record) must move as the record would have.
TEST_F(BulletsTest, SwitchesWrittenThroughTheFieldsTakeTheFullStep) {
    auto kind = BulletKind(BulletTemplate(), 3);
    kind->mEndSpeed_ = 5;
    kind->mAccSpeed_ = 1;
    kind->mAccTime_ = 0.0167f;
    struct Case {
        const char* name;
        std::function<void(game::NormalBullet&)> write;
        bool moves;        // along its heading, as the untouched bullet does
        float speedAfter;  // after the first frame and three more
    };
    // The first frame raises the speed from 3 to 4 in each case. Rows that go on accelerating then
    // reach the cap of 5, while a pause or a fixed speed leaves 4. The forced heading moves the
    // bullet along x only, so its y stays put although its speed still grows. The checks after the
    // loop pick rows by index, so their order matters.
    const Case cases[] = {
        {"untouched", [](game::NormalBullet&) {}, true, 5},
        {"paused", [](game::NormalBullet& b) { b.isPauseLogic_ = true; }, false, 4},
        {"speed fixed", [](game::NormalBullet& b) { b.mIsSpeedNeedChange_ = false; }, true, 4},
        {"forced heading",
         [](game::NormalBullet& b) {
             b.mForceNormal_ = engine::Vector3(1, 0, 0);
             b.mUseForceNormal_ = true;
         },
         false, 5},
        {"transform with a child", [](game::NormalBullet& b) { Make("Child", b.transform()); }, true, 5},
    };
    std::vector<engine::Vector3> moved;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::NormalBullet* b = Shoot(*kind, {});
        // The write has to come after this frame. Made earlier, it would be picked up by the full
        // first step and would prove nothing about the later ones.
        RunFrames(1);  // a bullet's first step takes the full path anyway
        c.write(*b);
        const engine::Vector3 from = b->transform()->position();
        RunFrames(3);
        moved.push_back(b->transform()->position() - from);
        EXPECT_EQ(b->mCurrentSpeed_, c.speedAfter);
        if (c.moves)
            EXPECT_GT(moved.back().y, 0);
        else
            EXPECT_EQ(moved.back().y, 0);
    }
    EXPECT_GT(moved[3].x, 0) << "the forced heading";
    // The comparison is exact on purpose: both ways of moving must do the same arithmetic, not
    // merely land close together.
    EXPECT_EQ(moved[4], moved[0]) << "moved by its transform, the same floats";
}

TEST_F(BulletsTest, HitLimitsDecideHowManyBodiesABulletDamages) {
    struct Case {
        int limit;
        int damaged;
        bool dead;
    };
    // A limit of 0 means the bullet damages nobody and does not die of contact. Limits of 1 and 3
    // end it at that hit, and the remaining bodies of the four go unharmed.
    for (const Case c : {Case{0, 0, false}, Case{1, 1, true}, Case{3, 3, true}}) {
        SCOPED_TRACE(c.limit);
        auto kind = BulletKind(BulletTemplate(), 0);
        kind->mVaildCollideTime_ = c.limit;
        game::NormalBullet* b = Shoot(*kind, {});
        DeathCount deaths(b);
        int damaged = 0;
        for (int i = 0; i < 4; ++i) {
            // The bodies stand far from the bullet, so the direct call below is the only contact.
            // A new body per round keeps its hit count at 0 or 1.
            auto* enemy = Body(engine::Vector3(10.0f + static_cast<float>(i), 0, 0));
            b->TriggerEnter2D(enemy->BeAttackTrigger()->gameObject(), enemy->BeAttackTrigger());
            damaged += static_cast<int>(enemy->hits.size());
        }
        EXPECT_EQ(damaged, c.damaged);
        EXPECT_EQ(deaths.n, c.dead ? 1 : 0);
        // A bullet with no hits to give cannot be hit either.
        if (c.limit == 0) {
            b->DoBeAttackLogic(b);
            EXPECT_EQ(b->GetCollideTimer(), 0);
        }
    }
}

TEST_F(BulletsTest, ATakenBackHitLetsTheBulletGoOn) {
    auto kind = BulletKind(BulletTemplate(), 0);
    kind->mVaildCollideTime_ = 1;
    game::NormalBullet* b = Shoot(*kind, {});
    DeathCount deaths(b);
    auto* enemy = Body({});
    b->TriggerEnter2D(enemy->BeAttackTrigger()->gameObject(), enemy->BeAttackTrigger());
    ASSERT_EQ(deaths.n, 1);

    // This may be the same pooled object again, so it gets its own counter, and the count from its
    // earlier life must not carry over.
    game::NormalBullet* c = Shoot(*kind, {});
    DeathCount again(c);
    // What a pass-through shield does before the count is checked.
    c->SetCollideTimer(-1);
    c->TriggerEnter2D(enemy->BeAttackTrigger()->gameObject(), enemy->BeAttackTrigger());
    EXPECT_EQ(again.n, 0);
}

TEST_F(BulletsTest, ResistingBulletsBurnLifetimeByTheHittersAttack) {
    struct Case {
        float life;
        float attack;
        float lifeAfter;
        bool dead;
    };
    // An unlimited bullet (lifetime 0) dies at its first such hit, however weak.
    for (const Case c : {Case{2, 60, 1, false}, Case{2, 120, 0, true}, Case{0, 1, 0, true}}) {
        SCOPED_TRACE(c.life * 1000 + c.attack);
        engine::GameObject* prototype = BulletTemplate();
        // Added to the prototype before the shot, so that the bullets made from it carry the
        // component.
        prototype->AddComponent<game::BulletResistProperty>();
        auto kind = BulletKind(prototype, 0);
        kind->mVaildCollideTime_ = 1;
        kind->mLiveTime_ = c.life;
        game::NormalBullet* b = Shoot(*kind, {});
        DeathCount deaths(b);
        auto* hitter = Make("Hitter")->AddComponent<game::AttackerAndAttackable>();
        // Marks the hitter as a bullet, the kind of attacker whose hits are paid for in lifetime
        // here.
        hitter->mIsBulletObject_ = true;
        hitter->SetAttackValue(c.attack);
        b->DoBeAttackLogic(hitter);
        EXPECT_EQ(deaths.n, c.dead ? 1 : 0);
        if (!c.dead) {
            EXPECT_FLOAT_EQ(b->GetLiveTime(), c.lifeAfter);
            EXPECT_EQ(b->GetCollideTimer(), 0);  // the hit was taken back
        }
    }
}

TEST_F(BulletsTest, ReboundTurnsOffTheFlaggedEdgesWhileBouncesRemain) {
    struct Case {
        int layer;
        engine::Vector3 heading;
    };
    const engine::Vector3 start = engine::Vector3(1, 1, 0).normalized();
    for (const Case c : {Case{BattleLayer::eScreenColliderL, {-start.x, start.y, 0}},
                         Case{BattleLayer::eScreenColliderR, {-start.x, start.y, 0}},
                         Case{BattleLayer::eScreenColliderB, {start.x, -start.y, 0}}}) {
        SCOPED_TRACE(c.layer);
        auto kind = BulletKind(BulletTemplate(), 1);
        kind->mUseScreenReboundMode_ = true;
        // The sides are bit flags: this sets left, right and bottom and leaves out 4, the top.
        kind->mScreenReboundSideType_ = 1 | 2 | 8;
        kind->mScreenReboundTime_ = 2;
        game::NormalBullet* b = Shoot(*kind, {}, start);
        b->TriggerEnter2D(OnLayer(c.layer), nullptr);
        // A side edge flips the sign of x and the bottom edge the sign of y. It is a plain flip:
        // the bullet heads right, and meeting the left edge still turns it to the left.
        EXPECT_NEAR(b->GetNormal().x, c.heading.x, 1e-5f);
        EXPECT_NEAR(b->GetNormal().y, c.heading.y, 1e-5f);
        EXPECT_EQ(b->mScreenReboundTime_, 1);
    }

    auto kind = BulletKind(BulletTemplate(), 1);
    kind->mUseScreenReboundMode_ = true;
    kind->mScreenReboundSideType_ = 1 | 2;
    kind->mScreenReboundTime_ = 2;
    game::NormalBullet* b = Shoot(*kind, {}, start);
    b->TriggerEnter2D(OnLayer(BattleLayer::eScreenColliderT), nullptr);  // not flagged: nothing
    EXPECT_NEAR(b->GetNormal().y, start.y, 1e-5f);
    // Three contacts with two bounces to spend: x is flipped twice and is back at its start value,
    // and the third contact changes nothing.
    for (int i = 0; i < 3; ++i) b->TriggerEnter2D(OnLayer(BattleLayer::eScreenColliderL), nullptr);
    EXPECT_NEAR(b->GetNormal().x, start.x, 1e-5f);  // two bounces, then it passes the wall
    EXPECT_EQ(b->mScreenReboundTime_, 0);
}

TEST_F(BulletsTest, ATopBounceTurnsByUpToTenDegreesMore) {
    auto kind = BulletKind(BulletTemplate(), 1);
    kind->mUseScreenReboundMode_ = true;
    kind->mScreenReboundSideType_ = 4;
    kind->mScreenReboundTime_ = 1;
    game::NormalBullet* b = Shoot(*kind, {}, {0, 1, 0});
    b->TriggerEnter2D(OnLayer(BattleLayer::eScreenColliderT), nullptr);
    const engine::Vector3 n = b->GetNormal();
    // Both parts are negated, so straight down gives 0. The extra turn varies, so only its size is
    // bounded, with 0.01 for rounding.
    const float off = std::atan2(-n.x, -n.y) * 57.29578f;  // away from straight down
    EXPECT_LT(n.y, 0);
    EXPECT_LE(std::fabs(off), 10.01f);
}

TEST_F(BulletsTest, AReturningBulletDiesOnceOnArrivalAtItsCreator) {
    auto* creator = Make("Creator")->AddComponent<game::AttackerAndAttackable>();
    auto kind = BulletKind(BulletTemplate(), 6);
    kind->mUseScreenReboundMode_ = true;
    kind->mScreenReboundReturnMode_ = true;
    // With no bounces to use up, the return begins at once, although the bullet was shot upwards,
    // away from its creator.
    kind->mScreenReboundTime_ = 0;
    game::NormalBullet* b = Shoot(*kind, {0, 3, 0}, {0, 1, 0}, 12, creator);
    DeathCount deaths(b);
    RunFrames(1);
    EXPECT_LT(b->transform()->position().y, 3);  // heading home from the first frame
    // 3 units at 6 a second take about 30 frames. The rest of the run would show a second death.
    RunFrames(40);
    EXPECT_EQ(deaths.n, 1);
    EXPECT_EQ(game::BulletSystem::Instance().LiveCount(), 0);
}

TEST_F(BulletsTest, LeavingTheScreenIsForgivenDuringTheGraceThenPoolsSilently) {
    auto kind = BulletKind(BulletTemplate(), 1);
    kind->mIgnoreOutScreenTimer_ = 0.5f;
    game::NormalBullet* b = Shoot(*kind, {});
    DeathCount deaths(b);
    engine::GameObject* outside = OnLayer(BattleLayer::eOutScreen);
    b->TriggerEnter2D(outside, nullptr);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    RunSeconds(0.6);
    b->TriggerEnter2D(outside, nullptr);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    // Leaving the screen puts the bullet back into the pool without raising OnDead, so listeners
    // must not count on hearing of every bullet's end.
    EXPECT_EQ(deaths.n, 0);
}

TEST_F(BulletsTest, DeathTypesDecideTheDeathEffect) {
    struct Case {
        BulletDeadTriggerType flags;
        BulletDeadTriggerType death;
        bool effect;
    };
    using T = BulletDeadTriggerType;
    // eAll lets either death make the effect; a single flag lets only its own kind of death do so.
    const std::vector<Case> cases = {{T::eAll, T::eCollision, true},          {T::eAll, T::eLiveTimeEnd, true},
                                     {T::eCollision, T::eCollision, true},    {T::eCollision, T::eLiveTimeEnd, false},
                                     {T::eLiveTimeEnd, T::eCollision, false}, {T::eLiveTimeEnd, T::eLiveTimeEnd, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flags) * 10 + static_cast<int>(c.death));
        engine::GameObject* effect = Make("Effect");
        auto kind = BulletKind(BulletTemplate(), 1);
        kind->mDeadEffectPrefab_ = effect;
        kind->mCreateDeadEffectPrefabType_ = c.flags;
        // The level is read before the shot and compared afterwards, so a rise of 1 is the effect
        // taken for this death.
        const int before = game::PoolManager::GetInstance()->HotLevel(effect);
        game::NormalBullet* b = Shoot(*kind, {});
        b->SetDead(true, c.death);
        EXPECT_EQ(game::PoolManager::GetInstance()->HotLevel(effect) - before, c.effect ? 1 : 0);
    }
}

TEST_F(BulletsTest, ARotatingBulletClosesItsCircle) {
    auto kind = BulletKind(BulletTemplate(), 0);
    kind->mEnableRotateMode_ = true;
    kind->mRotateRadius_ = 1;
    // The speed is an angle in radians per sixtieth of a second. With a radius of 1, half a turn
    // puts the bullet a diameter of 2 away and a full turn brings it back.
    kind->mRotateSpeed_ = 2 * 3.14159265f / 60;  // one turn a second
    game::NormalBullet* b = Shoot(*kind, {});
    // The start point is read after this frame, since the bullet only then lies on its circle.
    RunFrames(1);  // spawn frame
    const engine::Vector3 start = b->transform()->position();
    RunFrames(30);
    EXPECT_NEAR((b->transform()->position() - start).magnitude(), 2, 0.05f);
    RunFrames(30);
    EXPECT_NEAR((b->transform()->position() - start).magnitude(), 0, 0.05f);
}

TEST_F(BulletsTest, AnOrbitWithoutARadiusIsOffAndTheBulletFliesStraight) {
    for (const float radius : {0.0f, -1.0f}) {
        SCOPED_TRACE(radius);
        engine::Runtime::Reset();
        auto plain = BulletKind(BulletTemplate(), 3);
        auto orbiting = BulletKind(BulletTemplate(), 3);
        orbiting->mEnableRotateMode_ = true;
        orbiting->mRotateRadius_ = radius;
        orbiting->mRotateSpeed_ = 0.1f;
        game::NormalBullet* reference = Shoot(*plain, {2, 0, 0});
        game::NormalBullet* b = Shoot(*orbiting, {});
        // The mode is refused when the bullet is shot, so the later steps do not have to deal with
        // a radius of 0 or less.
        EXPECT_FALSE(b->mUseRotateMode_);
        RunFrames(30);  // 3 units/s for half a second
        const engine::Vector3 p = b->transform()->position();
        EXPECT_NEAR(p.x, 0, 1e-5f);
        // The reference flies two units to the side, so only the heights are compared.
        EXPECT_NEAR(p.y, reference->transform()->position().y, 1e-5f);
        EXPECT_NEAR(p.y, 1.5f, 1e-3f);
    }
}

TEST_F(BulletsTest, ABulletDiesOnceWhenItsLifeAndItsLockedPointEndInOneFrame) {
    auto* target = Body({0, 0.05f, 0}, 9);
    (void)target;
    auto kind = BulletKind(BulletTemplate(), 6);
    kind->mEnableLockPointByObject_ = true;
    kind->mLockObjectLayerMask_ = 9;
    // Shorter than one frame of 0.0167 s. In that same frame the bullet covers 0.1 at speed 6 and
    // passes the target 0.05 away, so both reasons to die come together.
    kind->mLiveTime_ = 0.01f;
    game::NormalBullet* b = Shoot(*kind, {});
    ASSERT_TRUE(b->mUseLockPointByObject_);
    DeathCount deaths(b);
    RunFrames(2);
    EXPECT_EQ(deaths.n, 1);
    // Pooled once: the next two shots are two objects.
    game::NormalBullet* first = Shoot(*kind, {5, 5, 0});
    game::NormalBullet* second = Shoot(*kind, {5, 5, 0});
    EXPECT_NE(first, second);
}

TEST_F(BulletsTest, OneBulletTouchingTwoEnemiesInOneStepHitsOnlyTheFirst) {
    auto* a = Body({0, 0, 0}, 10, {1, 1});
    auto* c = Body({0.2f, 0, 0}, 10, {1, 1});
    auto kind = BulletKind(BulletTemplate(0.2f), 0);
    kind->mVaildCollideTime_ = 1;
    // At x = 0.1 the bullet overlaps both bodies, so the physics step reports two contacts for a
    // bullet with one hit to give. Which body gets the hit is left open.
    game::NormalBullet* b = Shoot(*kind, {0.1f, 0, 0}, {0, 1, 0}, 11);
    DeathCount deaths(b);
    RunFrames(3);
    EXPECT_EQ(a->hits.size() + c->hits.size(), 1u);
    EXPECT_EQ(deaths.n, 1);
}

TEST_F(BulletsTest, ABulletPausedThenPooledComesBackFlying) {
    auto kind = BulletKind(BulletTemplate(), 1);
    kind->mLiveTime_ = 0.2f;
    game::NormalBullet* b = Shoot(*kind, {});
    b->Pause();
    b->SetDead(true, BulletDeadTriggerType::eCollision);
    // Reuse has to clear the pause. If it stayed set, the bullet would hang in place and its
    // lifetime of 0.2 s would not run out.
    game::NormalBullet* again = Shoot(*kind, {});
    ASSERT_EQ(again, b);  // the pooled object is reused
    DeathCount deaths(again);
    RunSeconds(0.5);
    EXPECT_EQ(deaths.n, 1);  // it flew and timed out
}

TEST_F(BulletsTest, ADeathInTheStepSeesEveryMoveMadeBeforeIt) {
    auto kind = BulletKind(BulletTemplate(), 1);
    game::NormalBullet* flier = Shoot(*kind, {});
    game::NormalBullet* dying = Shoot(*kind, {1, 0, 0});
    RunFrames(1);  // past the first tick: both take the straight step now
    // More than one step of about 0.0167 s but less than two, so this bullet ends in the step made
    // below.
    dying->mLiveTime_ = 0.02f;
    std::uint64_t seen = 0;
    const engine::Subscription token =
        dying->OnDead.Subscribe([&](engine::GameObject*) { seen = engine::Transform::globalChangeVersion(); });
    const std::uint64_t before = engine::Transform::globalChangeVersion();
    // Stepping the bullet system alone keeps other movers from changing the version between the
    // two readings.
    game::BulletSystem::Instance().Step(1.0f / 60);
    // Death callbacks have to wait until the moves are written, or a listener would see some
    // bullets still at their old places.
    EXPECT_EQ(seen, before + 2) << "the flier's move and the dying bullet's own";
    EXPECT_TRUE(flier->gameObject()->activeSelf());
}

TEST_F(BulletsTest, LockedPointWithoutACandidateFliesStraight) {
    auto kind = BulletKind(BulletTemplate(), 6);
    kind->mEnableLockPointByObject_ = true;
    game::NormalBullet* b = Shoot(*kind, {});
    // The lock is dropped at the shot because nothing matches, so the bullet does not steer
    // towards an empty target.
    EXPECT_FALSE(b->mUseLockPointByObject_);
    RunFrames(1);
    const float y = b->transform()->position().y;
    RunFrames(10);
    // 10 frames at 6 units a second make exactly 1 unit.
    EXPECT_NEAR(b->transform()->position().y - y, 1, 1e-4f);
    EXPECT_NEAR(b->transform()->position().x, 0, 1e-6f);
}

TEST_F(BulletsTest, CrosshairHomingOnAPlainBulletGetsTheDefaultWindow) {
    auto kind = BulletKind(BulletTemplate(), 1);
    game::NormalBullet* b = Shoot(*kind, {});
    engine::Transform* crosshair = Make("Crosshair")->transform();
    // The kind sets no homing of its own, so the layer, delay, duration and turning rate below
    // have to be supplied by this call.
    b->SetFollowTransfrom(true, crosshair);
    EXPECT_TRUE(b->mEnableFollowMode_);
    EXPECT_EQ(b->mFollowLayer_, 12);
    EXPECT_FLOAT_EQ(b->mFollowDelayTime_, 0.05f);
    EXPECT_FLOAT_EQ(b->mFollowTime_, 0.2f);
    EXPECT_FLOAT_EQ(b->mFollowChangeAngleRate_, 20);
    EXPECT_EQ(b->mFollowTransform_.get(), crosshair);
}

TEST_F(BulletsTest, TooFewFrameTimesStopTheAnimationWithOneLogLine) {
    auto kind = BulletKind(BulletTemplate(), 1);
    game::NormalBullet* b = Shoot(*kind, {});
    b->mUseSequenceSpriteMode_ = true;
    b->mSequenceSprites_.resize(3);
    // Three pictures but only one time. The mode has to switch itself off before it reads past the
    // end of the times, and since it is then off, the following frames add no further log lines.
    b->mSequenceTimes_ = {0.1f};
    RunFrames(5);
    EXPECT_FALSE(b->mUseSequenceSpriteMode_);
    EXPECT_EQ(log.Count("frame animation off"), 1u);
}

}  // namespace
}  // namespace bullets_test
