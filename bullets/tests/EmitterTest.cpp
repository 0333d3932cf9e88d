/*
 * Runs bullet emitters through short simulated stretches and checks the numbers their assets hand
 * out, the spread of a fan, the timing of waves, and how hits, resets and locks act on a running
 * emitter. A test fills an asset, hands it to the fixture's Emitter() and then advances frames.
 * Tests that change asset values mid-run write to mRunningBulletEmitterAsset_, the emitter's own
 * copy, and not to the asset they built. Expected frame counts rest on 60 frames a second.
 */
#include "bullets/RayLaserAssert.h"
#include "bullets/tests/BulletsFixture.h"

#include <cmath>
#include <set>

namespace bullets_test {
namespace {

// The heading of a bullet as an aim angle: 0 up, growing anticlockwise, in (-180, 180].
float AimOf(const game::NormalBullet& b) {
    // x is negated because a positive angle leans to the left: the heading (-1, 0) gives atan2(1,
    // 0), which is 90.
    const engine::Vector3 n = b.GetNormal();
    return std::atan2(-n.x, n.y) * 180.0f / 3.14159265f;
}

// Brings a difference of two angles back into (-180, 180]. A heading of -170 less an aim of 30 is
// -200, which becomes 160; -180 itself becomes 180.
float Wrap(float a) {
    while (a > 180) a -= 360;
    while (a <= -180) a += 360;
    return a;
}

TEST_F(BulletsTest, IntSpreadStaysBelowItsUpperEndAndEndlessCountsStayEndless) {
    auto* a = EmitterAsset(nullptr);
    a->mEmitCountEachWave_ = 5;
    a->mUseRandomEmitCountEachWave_ = true;
    a->mEmitCountEachWaveRandom_ = 2;
    a->mUseRandomEmitCount_ = true;
    a->mEmitCountRandom_ = 3;
    a->mUseRandomLiveTime_ = true;
    a->mLiveTimeRandom_ = 1;
    std::set<int> seen;
    // A base of 5 with a spread of 2 draws from 3 up to, but not including, 7. With 400 draws it
    // is practically certain that all four values turn up.
    for (int i = 0; i < 400; ++i) seen.insert(a->GetEmitCountEachWave());
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    // Both base values are still 0, which stands for endless. The random part must not be added to
    // them, or an endless emitter would suddenly get an end.
    EXPECT_EQ(a->GetEmitCount(), 0);
    EXPECT_EQ(a->GetLiveTime(), 0);
    // The getter takes 0.0167, about one frame, off the stored interval, so an interval of 0 comes
    // out negative and 0.5 comes out as 0.4833.
    EXPECT_FLOAT_EQ(a->GetEmitIntervalTimeEachBullet(), -0.0167f);
    a->mEmitIntervalTimeEachBullet_ = 0.5f;
    EXPECT_FLOAT_EQ(a->GetEmitIntervalTimeEachBullet(), 0.4833f);
    a->mUseEmitAngleList_ = true;
    a->mEmitAngle_ = 33;
    EXPECT_EQ(a->GetEmitAngle(), 33);  // an empty list
}

TEST_F(BulletsTest, TheRunningCopyOwnsItsBulletKind) {
    auto kind = BulletKind(BulletTemplate(), 2);
    auto* shared = EmitterAsset(kind);
    game::BulletEmitterAsset* running = shared->Clone();
    ASSERT_NE(running->mBulletAsset_, shared->mBulletAsset_);
    // The write goes through the clone. If the clone shared the bullet kind, the 2 in the original
    // would turn into 9 for its other users.
    static_cast<game::NormalBulletAsset&>(*running->mBulletAsset_).mStartSpeed_ = 9;
    EXPECT_EQ(kind->mStartSpeed_, 2);
}

TEST_F(BulletsTest, FansSpreadSymmetricallyAboutTheAim) {
    struct Case {
        int n;
        float range;
        int extra;
        std::vector<float> offsets;
    };
    // The step is range / n and the fan starts half a step inside its edge: 100 / 5 = 20, so the
    // first offset is -50 + 10 = -40. A full circle of 4 therefore has no two shots on one
    // heading. The extra bullet of the last case keeps the step of 60 / 3 = 20 and is added at the
    // far end, at 40, which leaves that fan lopsided.
    const std::vector<Case> cases = {{5, 100, 0, {-40, -20, 0, 20, 40}},
                                     {1, 0, 0, {0}},
                                     {4, 360, 0, {-135, -45, 45, 135}},
                                     {3, 60, 1, {-20, 0, 20, 40}}};
    engine::GameObject* prototype = BulletTemplate();
    for (const Case& c : cases) {
        auto* asset = EmitterAsset(BulletKind(prototype, 0));
        asset->mEmitCountOneWave_ = c.n;
        asset->mEmitRange_ = c.range;
        asset->mEmitAngle_ = 30;
        asset->mEmitCount_ = 1;
        game::BulletEmitter* e = Emitter(asset);
        e->SetBulletCountOneWaveChangeValue(c.extra);
        RunFrames(1);
        std::vector<game::NormalBullet*> live = Live();
        ASSERT_EQ(live.size(), c.offsets.size()) << c.n;
        for (std::size_t i = 0; i < live.size(); ++i)
            EXPECT_NEAR(Wrap(AimOf(*live[i]) - 30), c.offsets[i], 1e-3) << c.n;
        // Live() is read again for the next case, so this case's bullets and emitter have to be
        // gone first.
        for (game::NormalBullet* b : live) b->SetDead(true);
        engine::Object::DestroyImmediate(e->gameObject());
    }
}

TEST_F(BulletsTest, WavesOfShotsKeepTheirIntervalsAndAnInactiveEmitterStaysOff) {
    for (game::DestoryType type : {game::DestoryType::eInactive, game::DestoryType::eDestory}) {
        engine::Runtime::Reset();
        auto* asset = EmitterAsset(BulletKind(BulletTemplate(), 0));
        asset->mEmitCount_ = 3;
        asset->mEmitCountEachWave_ = 2;
        asset->mEmitIntervalTimeEachWave_ = 0.5f;
        asset->mEmitIntervalTimeEachBullet_ = 0.1f;
        asset->mDestoryType_ = type;
        game::BulletEmitter* e = Emitter(asset);
        // The reference tells a destroyed emitter from one that is merely switched off; the raw
        // pointer could not be read after destruction.
        engine::Ref<game::BulletEmitter> ref(e);
        std::vector<int> frames;
        e->BulletEmitCallBack_ = [&] { frames.push_back(engine::Time::frameCount()); };
        RunFrames(150);
        ASSERT_EQ(frames.size(), 6u);
        EXPECT_EQ(frames[0], 1);  // the frame the (zero) delay ends
        std::vector<int> gaps;
        for (std::size_t i = 1; i < frames.size(); ++i) gaps.push_back(frames[i] - frames[i - 1]);
        // 0.1 s is 6 frames and 0.5 s is 30. The pause between waves runs from the last shot of
        // one wave to the first of the next. The whole pattern takes 79 frames, so the 150 above
        // also cover the ending.
        EXPECT_EQ(gaps, (std::vector<int>{6, 30, 6, 30, 6}));
        if (type == game::DestoryType::eInactive) {
            ASSERT_TRUE(ref);
            EXPECT_FALSE(ref->ActivedSelf());
        } else {
            EXPECT_FALSE(ref);
        }
    }
}

TEST_F(BulletsTest, AResetRestartsTheWaveCountUnlessTheKindKeepsIt) {
    struct Case {
        const char* name;
        std::shared_ptr<game::BulletBaseAsset> kind;
        int countAfterReset;
    };
    const std::vector<Case> cases = {{"no kind", nullptr, 0},
                                     {"bullets", BulletKind(BulletTemplate(), 0), 0},
                                     {"ray", std::make_shared<game::RayLaserAssert>(), 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* asset = EmitterAsset(c.kind);
        asset->mEmitCount_ = 5;
        asset->mEmitIntervalTimeEachWave_ = 0.5f;
        game::BulletEmitter* e = Emitter(asset);
        // Waves fall on frames 1 and 31, and the third would come at 61.
        RunFrames(40);  // two waves
        ASSERT_EQ(e->mEmitCounter_, 2);
        e->Reset(true);
        EXPECT_EQ(e->mEmitCounter_, c.countAfterReset);
        engine::Object::DestroyImmediate(e->gameObject());
    }
}

TEST_F(BulletsTest, TheFifthShotCallbackCountsOnlyShotsThatFired) {
    auto* asset = EmitterAsset(BulletKind(BulletTemplate(), 0));
    game::BulletEmitter* e = Emitter(asset);  // endless, one shot a frame
    int calls = 0;
    e->BulletEmitOneWaveCallBack_ = [&] { ++calls; };
    RunFrames(5);
    EXPECT_EQ(calls, 1);
    e->SetmIsPauseEmit(true);
    RunFrames(5);
    e->SetmIsPauseEmit(false);
    // A wave of no bullets must not move the shot count, just like the pause before it and the
    // missing target after it. Had those 15 frames counted, the callback would have fired again
    // before the last five real shots.
    e->mRunningBulletEmitterAsset_->mEmitCountOneWave_ = 0;
    RunFrames(5);
    e->mRunningBulletEmitterAsset_->mEmitCountOneWave_ = 1;
    e->mRunningBulletEmitterAsset_->mEmitCheckTargetExist_ = true;  // nothing near
    RunFrames(5);
    EXPECT_EQ(calls, 1);
    e->mRunningBulletEmitterAsset_->mEmitCheckTargetExist_ = false;
    RunFrames(5);
    EXPECT_EQ(calls, 2);
}

TEST_F(BulletsTest, AnEmitterWithHitPointsLosesWholeAttacksAndEndsAtTheThirdHit) {
    auto* asset = EmitterAsset(BulletKind(BulletTemplate(), 0));
    asset->mLiveType_ = game::BulletEmitterLiveType::eHp;
    asset->mMaxHp_ = 10;
    game::BulletEmitter* e = Emitter(asset);
    RunFrames(1);
    auto* hitter = Make("H")->AddComponent<game::AttackerAndAttackable>();
    hitter->SetAttackValue(4.9f);
    std::vector<int> hp;
    for (int i = 0; i < 3; ++i) {
        e->DoBeAttackLogic(hitter);
        hp.push_back(e->GetHp());
    }
    // The attack of 4.9 is cut to 4 before it is taken off: 10, 6, 2, -2. Hit points are not held
    // at 0.
    EXPECT_EQ(hp, (std::vector<int>{6, 2, -2}));
    EXPECT_FALSE(e->ActivedSelf());
    hitter->SetAttackValue(1e30f);  // saturates instead of wrapping
    e->SetHp(5);
    e->DoBeAttackLogic(hitter);
    EXPECT_EQ(e->GetHp(), 5 - INT32_MAX);
}

TEST_F(BulletsTest, TheWavePauseMultiplierIsRefusedUnderTheTimeLock) {
    auto* asset = EmitterAsset(nullptr);
    game::BulletEmitter* e = Emitter(asset);
    RunFrames(1);
    e->SetEmitIntervalTimeEachWaveChangePercentValue(0.5f);
    EXPECT_EQ(e->EmitIntervalTimePercentValue(), 0.5f);
    e->mRunningBulletEmitterAsset_->mRunningEmitTimeLock_ = true;
    e->SetEmitIntervalTimeEachWaveChangePercentValue(0.25f);
    // The refused value leaves the earlier 0.5 in force; it does not fall back to a default.
    EXPECT_EQ(e->EmitIntervalTimePercentValue(), 0.5f);
}

}  // namespace
}  // namespace bullets_test
