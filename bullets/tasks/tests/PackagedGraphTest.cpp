#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterAsset.h"
#include "bullets/BulletEmitterGroup.h"
#include "bullets/BulletEmitterGroupAsset.h"
#include "bullets/BulletSystem.h"
#include "bullets/NormalBullet.h"
#include "bullets/tasks/BulletEmitterPropertyAccess.h"
#include "platform/engine/Application.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/graph/FSM.h"
#include "platform/graph/FSMOwner.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using P = game::BulletEmitterProperty;

// FNV-1a over the exact bits of what the run leaves behind.
struct StateHash {
    std::uint64_t h = 1469598103934665603ull;
    template <class T>
    void Add(T v) {
        const auto* b = reinterpret_cast<const unsigned char*>(&v);
        for (std::size_t i = 0; i < sizeof v; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    void Add(const engine::Vector3& v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    void AddBullets() {
        game::BulletSystem::Instance().ForEachLive([this](game::NormalBullet& b) { Add(b.transform()->position()); });
        Add(game::BulletSystem::Instance().LiveCount());
    }
    void AddValues(const game::BulletEmitterAsset* running) {
        for (int p = 0; p <= 11; ++p) Add(game::BulletEmitterPropertyAccess::Value(running, static_cast<P>(p)));
    }
};

class PackagedGraphTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        engine::Application::SetIsPlaying(true);
        engine::Random::InitState(7);
    }
};

// The packaged sweep on the sample aimed fan: +15° steps each second up to 240°, a 2 s tween back to 180°, again.
TEST_F(PackagedGraphTest, SweepDrivesAnEmitterForTenSeconds) {
    engine::GameObject* g = Make("Emitter");
    g->transform()->SetPosition({0, 3, 0});
    auto* emitter = g->AddComponent<game::BulletEmitter>();
    auto* asset = engine::Resources::Load<game::BulletEmitterAsset>("Bullets/Emitters/EnemyAimedFan").get();
    ASSERT_NE(asset, nullptr);
    emitter->SetBulletEmitterAsset_(asset);
    auto* owner = g->AddComponent<engine::FSMOwner>();
    owner->SetGraph(engine::Resources::Load<engine::FSM>("Bullets/Graphs/EmitterSweep"));
    float shot = -1;
    emitter->BulletEmitCallBack_ = [&] { shot = emitter->mEmitAngleInWave_ + 90; };

    struct Frame {
        std::string state;
        float angle;  // of the running copy after the frame
        float shot;   // of the frame's shot, -1 for none
    };
    std::vector<Frame> frames;
    for (int f = 0; f < 600; ++f) {
        shot = -1;
        RunFrames(1);
        frames.push_back({owner->currentStateName(), emitter->mRunningBulletEmitterAsset_->mEmitAngle_, shot});
    }

    // A finish event moves the machine in the tick after it was sent: at the start of a step (waitFinish false),
    // and right after the return tween reached 180 (waitFinish true).
    std::vector<float> sweep;
    int returns = 0;
    for (std::size_t f = 1; f < frames.size(); ++f) {
        const Frame& now = frames[f];
        const Frame& before = frames[f - 1];
        if (now.state == "Step") {
            EXPECT_NE(before.state, "Step") << "a step lasts one tick, frame " << f;
        }
        if (before.state == "Return" && now.state == "Step") {
            ++returns;
            EXPECT_EQ(before.angle, 180) << "frame " << f;
            EXPECT_NE(frames[f - 2].angle, 180) << "the machine moved in the tick after the tween's end";
        }
        if (now.shot < 0) continue;
        if (now.state == "Return") {
            EXPECT_GE(now.shot, 180);
            EXPECT_LE(now.shot, 240);
        } else if (returns == 0) {
            sweep.push_back(now.shot);
        }
    }
    EXPECT_EQ(returns, 1);
    // The first sweep's shots follow the +15° table in order.
    ASSERT_FALSE(sweep.empty());
    std::vector<float> distinct = {sweep.front()};
    for (float a : sweep)
        if (a != distinct.back()) distinct.push_back(a);
    EXPECT_EQ(distinct, (std::vector<float>{195, 210, 225, 240}));

    EXPECT_GT(game::BulletSystem::Instance().LiveCount(), 50);
    StateHash h;
    h.AddBullets();
    h.AddValues(emitter->mRunningBulletEmitterAsset_.get());
    EXPECT_EQ(h.h, 5995721190999781639u) << "pinned state hash of the 10 s run";

    emitter->Reset(true);  // every value back to the asset's
    for (int p = 0; p <= 11; ++p)
        EXPECT_EQ(
            game::BulletEmitterPropertyAccess::Value(emitter->mRunningBulletEmitterAsset_.get(), static_cast<P>(p)),
            game::BulletEmitterPropertyAccess::Value(asset, static_cast<P>(p)))
            << p;
}

// The packaged scripted group: after 1 s it turns to travel down, speeds up, then switches its ring emitter on with
// a reset; its aimed fan's own tree widens the fan and randomises its range.
TEST_F(PackagedGraphTest, ScriptedGroupTurnsSpeedsUpAndSwitchesItsSecondEmitterOn) {
    engine::GameObject* g = Make("Group");
    g->transform()->SetPosition({0, 3, 0});
    auto* group = g->AddComponent<game::BulletEmitterGroup>();
    group->mBulletEmitterGroupAsset_ =
        engine::Resources::Load<game::BulletEmitterGroupAsset>("Bullets/Groups/EnemyFanGroupScripted");
    ASSERT_TRUE(group->mBulletEmitterGroupAsset_);
    group->CreateBulletEmitterFromBulletEmitterGroupAsset();
    group->StartGroup();
    ASSERT_EQ(group->GetEmitterCount(), 2);
    game::BulletEmitter* fan = group->mBulletEmitterObjects_[0].get();
    game::BulletEmitter* ring = group->mBulletEmitterObjects_[1].get();
    EXPECT_FALSE(ring->mIsActived_);

    RunSeconds(0.9);
    EXPECT_EQ(group->mMoveAngle_, 0);
    EXPECT_EQ(group->mMoveSpeed_, 0);
    RunSeconds(0.7);  // the turn: 30 frames' worth
    EXPECT_FLOAT_EQ(group->mMoveAngle_, 90);
    EXPECT_NEAR(std::fmod(g->transform()->eulerAngles().z + 360, 360.0f), 270, 1e-3);
    EXPECT_FALSE(ring->mIsActived_);
    RunSeconds(0.6);  // the speed-up, then the switch
    EXPECT_FLOAT_EQ(group->mMoveSpeed_, 10 * 0.0036f);
    EXPECT_TRUE(ring->mIsActived_);
    EXPECT_LT(ring->MainTimer(), 0.5f);  // reset when switched on
    EXPECT_LT(group->mTimer_, 15);       // the tree's last step restarted the frame counter

    RunSeconds(1.8);  // the fan's tree: 5 → 7 bullets a shot, then a random range
    const game::BulletEmitterAsset* running = fan->mRunningBulletEmitterAsset_.get();
    EXPECT_EQ(running->mEmitCountOneWave_, 7);
    EXPECT_FLOAT_EQ(running->mEmitRangeRandom_, 20);
    EXPECT_TRUE(running->mUseRandomEmitRange_);
    EXPECT_NEAR(g->transform()->position().x, 0, 1e-4);
    EXPECT_LT(g->transform()->position().y, 0);  // moving down at 2.16 units a second

    EXPECT_GT(game::BulletSystem::Instance().LiveCount(), 50);
    StateHash h;
    h.AddBullets();
    h.Add(g->transform()->position());
    h.Add(group->mTimer_);
    h.AddValues(running);
    h.AddValues(ring->mRunningBulletEmitterAsset_.get());
    EXPECT_EQ(h.h, 17629825938688500384u) << "pinned state hash of the 4 s run";
}

}  // namespace
