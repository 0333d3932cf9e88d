/*
 * Covers emitter groups: their movement and end, the names and indexes of the emitters they build,
 * the damage ramp against a single target, the search for the family they attack for, and pausing.
 * The Group() helper gives tests a group that is already built and reset, so they only have to
 * change fields or advance time. Time-based tests run the simulated clock, while the naming,
 * family and pause tests call the group directly.
 */
#include "bullets/BeAttackTrigger.h"
#include "bullets/tests/BulletsFixture.h"

namespace bullets_test {
namespace {

// The asset has to be set before the emitters are created from it, and the reset comes last so
// that it meets finished emitters. Reset(false) keeps those emitters, whereas Reset(true) builds
// them anew, which shows in their names.
game::BulletEmitterGroup* Group(game::BulletEmitterGroupAsset* asset, engine::Transform* parent = nullptr) {
    auto* g = BulletsTest::Make("Group", parent)->AddComponent<game::BulletEmitterGroup>();
    g->mBulletEmitterGroupAsset_ = asset;
    g->CreateBulletEmitterFromBulletEmitterGroupAsset();
    g->Reset(false);
    return g;
}

TEST_F(BulletsTest, AGroupMovesClockwiseFromTheRightPerSixtiethOfASecond) {
    auto* g = Group(engine::DataAsset::CreateInstance<game::BulletEmitterGroupAsset>());
    g->mMoveSpeed_ = 2;
    g->mMoveAngle_ = 90;
    RunSeconds(1);
    // A speed of 2 per sixtieth of a second makes 120 units in one second. 90 degrees clockwise
    // from the right points down, hence the minus sign.
    EXPECT_NEAR(g->transform()->position().y, -120, 1e-2);
    EXPECT_NEAR(g->transform()->position().x, 0, 1e-3);
}

TEST_F(BulletsTest, AGroupEndedByItsTimeRaisesOnDeadOnce) {
    auto* asset = engine::DataAsset::CreateInstance<game::BulletEmitterGroupAsset>();
    asset->mLiveTime_ = 0.5f;
    asset->mAllEmitters_.push_back({EmitterAsset(nullptr), {}, false, false, 0, {}});
    auto* g = Group(asset);
    int dead = 0;
    g->OnDead.Add([&](engine::GameObject*) { ++dead; });
    // The run goes on for 1.5 s past the end of the group, so a second OnDead from a later frame
    // would be counted.
    RunSeconds(2);
    EXPECT_EQ(dead, 1);
    EXPECT_FALSE(g->GetEmitterByIndex(0)->Actived());
}

TEST_F(BulletsTest, TheRampGrowsAfterOneSecondOfFireOnOneTargetAndRestartsAfterAGapOrAnotherTarget) {
    auto* g = Group(engine::DataAsset::CreateInstance<game::BulletEmitterGroupAsset>());
    auto* a = Make("A")->AddComponent<game::AttackerAndAttackable>();
    auto* b = Make("B")->AddComponent<game::AttackerAndAttackable>();
    g->UpdateLastAttackTarget(g, a);
    EXPECT_FALSE(g->mLastAttackTargetDict);  // off until a bonus above 0 is set
    g->SetCumulativeReduceHurtPercentValue(0.5f);

    // Hits every 0.5 s; the bonus as each hit reads it, after the base told the ramp.
    auto hitAt = [&](double t, game::AttackerAndAttackable* target) {
        // The small tolerance keeps rounding in the summed frame times from pushing a hit one
        // frame later.
        RunUntil([t] { return engine::Time::time() >= t - 1e-6; }, 100000);
        g->UpdateLastAttackTarget(g, target);
        return g->GetCumulativeIncreasePercent(g, target);
    };
    const double t0 = engine::Time::time();
    EXPECT_FLOAT_EQ(hitAt(t0, a), 0);
    EXPECT_FLOAT_EQ(hitAt(t0 + 1.0, a), 0);
    // After the first second the bonus climbs to its full 0.5 over 7 more seconds. Half a second
    // into that climb it is 0.5 * 0.5 / 7, about 0.036.
    EXPECT_NEAR(hitAt(t0 + 1.5, a), 0.5 * (0.5 / 7), 1e-3);
    // The hits in between keep the fire unbroken; their bonus is not checked. A single jump from
    // 1.5 to 8 would be a gap and would restart the ramp.
    for (double t = 2; t < 8; t += 0.5) hitAt(t0 + t, a);
    EXPECT_NEAR(hitAt(t0 + 8.0, a), 0.5, 1e-3);
    // One second later the bonus is still 0.5, so it is capped, and a pause of one second does not
    // yet break the fire.
    EXPECT_NEAR(hitAt(t0 + 9.0, a), 0.5, 1e-3);
    EXPECT_FLOAT_EQ(hitAt(t0 + 11.5, a), 0);  // a 2.5 s gap
    // More than a second of fresh fire on the first target lifts the ramp above 0 again, so the 0
    // that follows can only come from the change of target.
    for (double t = 12; t <= 16; t += 0.5) hitAt(t0 + t, a);
    EXPECT_FLOAT_EQ(hitAt(t0 + 16.5, b), 0);  // another target
    // Asking for the old target also gives 0: the ramp belongs to the target hit last.
    EXPECT_FLOAT_EQ(g->GetCumulativeIncreasePercent(g, a), 0);
}

TEST_F(BulletsTest, AGroupFindsItsFamilyAmongSiblingsNotParents) {
    auto* enemy = Body(engine::Vector3());
    engine::GameObject* mount = Make("Mount", enemy->transform());
    auto* g = Group(engine::DataAsset::CreateInstance<game::BulletEmitterGroupAsset>(), mount->transform());
    // Mount's sibling "Body" carries the relay, two levels up from the group.
    EXPECT_EQ(g->GetAttackFamily(), enemy);
    enemy->isBoss = true;
    EXPECT_TRUE(g->GetAttackFamily()->IsBossFamily());

    // A relay on a parent itself is not a sibling.
    engine::GameObject* lone = Make("Lone");
    lone->AddComponent<game::BeAttackTrigger>()->mTaget_ = enemy;
    auto* g2 = Group(engine::DataAsset::CreateInstance<game::BulletEmitterGroupAsset>(), lone->transform());
    // With no relay among the siblings on the way up, the group answers with itself and not with
    // null.
    EXPECT_EQ(g2->GetAttackFamily(), g2);
}

TEST_F(BulletsTest, BuiltEmittersAreNamedByAssetAndRebuiltOnesByIndex) {
    auto* asset = engine::DataAsset::CreateInstance<game::BulletEmitterGroupAsset>();
    auto* fan = EmitterAsset(nullptr);
    fan->SetName("Fan");
    asset->mAllEmitters_.push_back({fan, {}, false, false, 0, {}});
    // An entry without an emitter asset still gets an emitter, and its name falls back to the
    // index because there is no asset name to use.
    asset->mAllEmitters_.push_back({{}, {}, false, false, 0, {}});
    auto* g = Group(asset);
    EXPECT_EQ(g->GetEmitterByIndex(0)->gameObject()->name(), "0_Fan");
    EXPECT_EQ(g->GetEmitterByIndex(1)->gameObject()->name(), "Emitter1");
    g->Reset(true);
    EXPECT_EQ(g->GetEmitterByIndex(0)->gameObject()->name(), "Emitter0");
    // An index past the end or below 0 gives null, so callers have to check the result.
    EXPECT_EQ(g->GetEmitterByIndex(2), nullptr);
    EXPECT_EQ(g->GetEmitterByIndex(-1), nullptr);
    g->ResetEmitter(-1);  // nothing
}

TEST_F(BulletsTest, PausingAllEmittersTwicePausesThemOnce) {
    auto* asset = engine::DataAsset::CreateInstance<game::BulletEmitterGroupAsset>();
    asset->mAllEmitters_.push_back({EmitterAsset(nullptr), {}, false, false, 0, {}});
    auto* g = Group(asset);
    g->SetPauseAllEmitters(true);
    g->GetEmitterByIndex(0)->SetEnabled(true);  // someone switched it back on
    // The group is already paused, so this call must do nothing. If it switched the emitters off
    // again, it would undo what someone else did in the meantime.
    g->SetPauseAllEmitters(true);
    EXPECT_TRUE(g->GetEmitterByIndex(0)->enabled());
    g->SetPauseAllEmitters(false);
    EXPECT_TRUE(g->GetEmitterByIndex(0)->enabled());
}

}  // namespace
}  // namespace bullets_test
