/*
 * Kills enemies built from the packaged tables and checks what a death sets off: score, combo,
 * drops, the removal of the object and the stronger attack of those left. Enemies come from the
 * fixture's Spawn or from WithTimeline, get a frame to start, and die through SetDead. Where only
 * the order or number of drop calls matters, recording hooks replace the real drops and write into
 * calls, which Count reads. EnemyWithAITest repeats the setup with the AI tables loaded, so that a
 * boss can go through its own death state first.
 */
#include "battle/ai/AIDataManager.h"
#include "battle/enemies/BulletEmitterBindDatas.h"
#include "battle/enemies/WaveController.h"
#include "battle/enemies/tests/EnemyFixture.h"
#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterAsset.h"
#include "bullets/BulletEmitterGroup.h"
#include "bullets/BulletEmitterGroupAsset.h"
#include "framework/data/AIDataStruct.h"
#include "model/links/IDroppedItem.h"
#include "model/records/HonorRoadEventData.h"
#include "model/records/HonorRoadEventType.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "tests/support/ControllerFakes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace enemytest;

class EnemyDeathTest : public EnemyTest {
protected:
    // A plain enemy carrying a timeline of `seconds`.
    Enemy* WithTimeline(double seconds) {
        // The row index is left at its default, and the Enemy goes on last so that it finds the
        // timeline and its table group already on the object.
        engine::GameObject* go = Make("Enemy");
        auto* timeline = engine::DataAsset::CreateInstance<engine::TimelineAsset>();
        timeline->durationMode = engine::TimelineAsset::DurationMode::FixedLength;
        timeline->fixedDuration = seconds;
        auto* director = go->AddComponent<engine::PlayableDirector>();
        director->SetPlayableAsset(timeline);
        auto* info = go->AddComponent<EnemyInfomation>();
        info->mGameDataGroup = 16;
        info->mType = 3;
        info->isBoss = 1;
        auto* e = go->AddComponent<Enemy>();
        e->mEnemyActiveType_ = Active::eDirect;
        // Keeps the randomly drawn falling wreck out of the death.
        e->mCanShowFallOffEffect_ = false;
        return e;
    }

    // Matches the whole recorded text, arguments included, so "DropExp(true)" does not count a
    // call made with another argument.
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

TEST_F(EnemyDeathTest, ScoreGrowsWithComboAndTheEarlinessOfTheKillInItsTimeline) {
    struct Case {
        double at;
        bool scenery;
        int points;
    };
    // Base score 100, combo 5: ×10 at the timeline's start, ×1 after its middle; scenery ignores the combo.
    for (const Case c : {Case{0, false, 1500}, Case{1.5, false, 150}, Case{0, true, 100}}) {
        // Both are set again for each case, because the kill before has changed them.
        gm->SetLevelScore(0);
        gm->SetLevelCombo(5);
        Enemy* e = WithTimeline(2);
        e->mIsSceneCanDestoryObject_ = c.scenery;
        // The enemy starts in this frame; the director's time is set only afterwards, so the kill
        // happens at exactly the case's time.
        RunFrames(1);
        e->GetComponent<engine::PlayableDirector>()->SetTime(c.at);
        e->SetDead(true);
        // 100 × 10 × 1.5 = 1500 at the start and 100 × 1 × 1.5 = 150 at 1.5 s of 2, so a combo of
        // 5 is worth ×1.5. Scenery at the start gives the bare 100: it skips the factor for
        // earliness as well.
        EXPECT_EQ(gm->mLevelScore_.Value(), c.points) << "at " << c.at << " scenery " << c.scenery;
        // Each kill adds one to the combo, scenery too.
        EXPECT_EQ(gm->GetLevelCombo(), 6);
    }
}

TEST_F(EnemyDeathTest, AnEnemyDiesOnceAndItsDropsRunOnce) {
    gm->SetBattleHooks(std::make_unique<testsupport::RecordingBattleHooks>(&calls));
    Enemy* e = Spawn(kPlain, false);
    e->mCanShowFallOffEffect_ = false;
    RunFrames(1);
    engine::Ref<engine::GameObject> obj(e->gameObject());
    e->SetDead(true);
    // The second call comes before any frame, while the object still exists, so it is the enemy's
    // own dead state that has to turn it away.
    e->SetDead(true);
    EXPECT_EQ(Count("DoDropLogicBy"), 1);
    RunFrames(1);
    EXPECT_FALSE(obj);
    EXPECT_EQ(data().mKillMonsterCountInBattle_, 1);
}

TEST_F(EnemyDeathTest, AKilledEnemyLeavesItsCoinsThroughTheControllersDrops) {
    struct Case {
        bool goldDropPossible;
        int controlCount;
        std::size_t coins;
    };
    // The program's own drop hooks; a wave worth 5 a coin; no plane, so the coins stay on the field.
    gm->mMinScreenY_ = -50;
    data().mStageGoldValue_ = 5;
    // The second case keeps a count of 3 but forbids gold: the flag wins over the count.
    for (const Case c : {Case{true, 3, 3}, Case{false, 3, 0}}) {
        // Nobody picks the coins up, so those of the case before would otherwise be counted again.
        data().mRegisterGoldObjectSet_.clear();
        Enemy* e = Spawn(kPlain, false);
        e->mGoldDropPossible_ = c.goldDropPossible;
        e->mGoldControlDropCount_ = c.controlCount;
        RunFrames(1);
        e->SetDead(true);
        RunFrames(3);
        EXPECT_EQ(data().mRegisterGoldObjectSet_.size(), c.coins) << "gold possible " << c.goldDropPossible;
        for (const auto& coin : data().mRegisterGoldObjectSet_) {
            ASSERT_TRUE(coin);
            // A coin's worth varies around the stage value of 5; anything from 2 to 6 is accepted.
            EXPECT_GE(coin->GetValue(), 2);
            EXPECT_LE(coin->GetValue(), 6);
        }
    }
}

TEST_F(EnemyDeathTest, AFallingWreckWithoutGroundIsRemovedAtOnce) {
    Enemy* e = Spawn(kPlain, false);
    RunFrames(1);
    engine::Ref<engine::GameObject> obj(e->gameObject());
    // Scripted before the death, because the draw is made inside SetDead.
    engine::Random::Script({0.0});  // the first draw picks the falling wreck
    e->SetDead(true);
    // The wreck stops the enemy's own movement at the moment of death, before the next frame
    // removes it.
    EXPECT_TRUE(e->mIsFreezeMoveAction());
    RunFrames(1);
    EXPECT_FALSE(obj);
}

TEST_F(EnemyDeathTest, BossEndsFourPointSixSecondsAfterItsDeathWithItsExperience) {
    gm->SetBattleHooks(std::make_unique<testsupport::RecordingBattleHooks>(&calls));
    gm->SetLevelCombo(0);
    Enemy* boss = Spawn(kBoss, true);
    RunFrames(1);
    engine::Ref<engine::GameObject> obj(boss->gameObject());
    boss->SetDead(true);
    EXPECT_EQ(gm->mLevelBossKillCount_.Value(), 1);
    EXPECT_EQ(gm->mLevelBossScore_.Value(), 1000);
    EXPECT_EQ(gm->GetLevelCombo(), 1);
    // The ordinary drops come with the death itself; experience and the extra drop wait for the
    // end.
    EXPECT_EQ(Count("DoDropLogicBy"), 1);
    // 4.5 s lies just before the 4.6 s end and the further 0.2 s just after it, which pins the end
    // between 4.5 and 4.7 s.
    RunSeconds(4.5);
    EXPECT_TRUE(obj);
    EXPECT_EQ(Count("DropExp(true)"), 0);
    RunSeconds(0.2);
    EXPECT_FALSE(obj);
    EXPECT_EQ(Count("DropExp(true)"), 1);
    EXPECT_EQ(Count("DoExtraDropLogic"), 1);
    EXPECT_EQ(gm->GetRegisterBossCount(), 0);
}

TEST_F(EnemyDeathTest, BoundSoundsGoIntoEachEmittersOwnCopyOfTheSharedAsset) {
    auto* shared = engine::DataAsset::CreateInstance<game::BulletEmitterAsset>();
    auto* groupAsset = engine::DataAsset::CreateInstance<game::BulletEmitterGroupAsset>();
    // Both emitters of the group, and later both groups, point at this one asset, so a sound
    // written into it would be heard from all of them.
    groupAsset->mAllEmitters_.push_back({shared, {}, false, false, 0, {}});
    groupAsset->mAllEmitters_.push_back({shared, {}, false, false, 0, {}});
    auto* shot = engine::Object::New<engine::AudioClip>("clip", 0.1);
    auto* special = engine::Object::New<engine::AudioClip>("clip", 0.1);

    auto make = [&](bool bound) {
        engine::GameObject* go = Make("Enemy");
        auto* group = go->AddComponent<game::BulletEmitterGroup>();
        group->mBulletEmitterGroupAsset_ = groupAsset;
        // No frame runs before the checks, so the emitters and the bindings have to be on the
        // object before the Enemy is added.
        group->CreateBulletEmitterFromBulletEmitterGroupAsset();
        if (bound) {
            auto* bind = go->AddComponent<game::BulletEmitterBindDatas>();
            bind->mDefaultBindShotAudioClip_ = shot;
            // The two lists pair up by position: emitter 1 gets the special clip, and emitter 0,
            // which is not listed, falls back to the default one.
            bind->mSpecialBindShotAudioClipsSaveIndexList_ = {1};
            bind->mSpecialBindShotAudioClipsSaveAudioDataList_ = {special};
        }
        go->AddComponent<Enemy>();
        return group;
    };
    game::BulletEmitterGroup* bound = make(true);
    game::BulletEmitterGroup* plain = make(false);
    EXPECT_EQ(shared->mEmitSoundClip_.get(), nullptr);
    EXPECT_EQ(bound->GetEmitterByIndex(0)->BulletEmitterAsset_()->mEmitSoundClip_.get(), shot);
    EXPECT_EQ(bound->GetEmitterByIndex(1)->BulletEmitterAsset_()->mEmitSoundClip_.get(), special);
    // Without bindings no copy is made; the emitter still uses the shared asset itself.
    EXPECT_EQ(plain->GetEmitterByIndex(0)->BulletEmitterAsset_(), shared);
}

class EnemyWithAITest : public EnemyDeathTest {
protected:
    // The AI tables have to be in place before a test spawns anything, since the enemies get their
    // machines from them.
    void SetUp() override {
        EnemyDeathTest::SetUp();
        game::AIDataManager::InitFromPackagedAsset(engine::Resources::Load<game::AIDataStruct>("AIData/AIBin").get());
        gm->SetBattleHooks(std::make_unique<testsupport::RecordingBattleHooks>(&calls));
    }
};

TEST_F(EnemyWithAITest, ADirectEnemyHoldsItsMachineUntilSwitchedOn) {
    Enemy* e = Spawn(kPlain, false, Active::eDirect);
    RunFrames(2);
    ASSERT_TRUE(e->mAICom_);
    EXPECT_FALSE(e->mAICom_->enabled());
    e->ControlAISystem(1);
    EXPECT_TRUE(e->mAICom_->enabled());
    // Only the request is ignored: the machine stays in the state it had, here on.
    e->ControlAISystem(2);  // neither on nor off
    EXPECT_TRUE(e->mAICom_->enabled());
}

TEST_F(EnemyWithAITest, ABossWithADeathStateDiesThroughItAndEndsFourPointSixSecondsLater) {
    Enemy* boss = Spawn(kBoss, true, Active::eDirect);
    RunFrames(1);
    ASSERT_TRUE(boss->mAICom_ && boss->mAICom_->FindGroup("_dead_"));
    engine::Ref<engine::GameObject> obj(boss->gameObject());
    boss->SetDead(true);
    // SetDead switches the group at once, without waiting for a frame.
    EXPECT_EQ(boss->mAICom_->GetCurrentGroupName(), "_dead_");
    EXPECT_EQ(Count("DoDropLogicBy"), 0);  // the death state plays first
    // Up to 1200 frames are allowed for the death state. The 4.6 s are counted from the drops that
    // end it, not from SetDead.
    ASSERT_TRUE(RunUntil([&] { return Count("DoDropLogicBy") == 1; }, 1200));
    EXPECT_EQ(gm->mLevelBossKillCount_.Value(), 1);
    RunSeconds(4.5);
    EXPECT_TRUE(obj);
    RunSeconds(0.2);
    EXPECT_FALSE(obj);
    EXPECT_EQ(Count("DropExp(true)"), 1);
}

}  // namespace

namespace enemytest {
namespace {

// With the plane's "attack up as enemies fall" event (buff 10 %), each death raises the attack of the enemies
// left by the kills so far: plain attack 40, then +10 % of it, then +20 % more.
TEST_F(EnemyTest, EachDeathRaisesTheAttackOfTheLivingUnderTheHonourRoadEvent) {
    engine::GameObject* plane = Make("Player");
    auto* player = plane->AddComponent<testsupport::FakePlayer>();
    game::HonorRoadEventData event;
    event.mBuffType_ = game::HonorRoadEventData::BuffType::eBuff;
    event.mBuffValue_ = 10;
    player->honorRoad[static_cast<int>(game::HonorRoadEventType::eAtkUpByEnemyLess)] = event;
    gm->mPlayer_ = player;

    engine::GameObject* root = Make("Wave");
    std::vector<Enemy*> enemies;
    for (int i = 0; i < 3; ++i) {
        Enemy* e = Spawn(kPlain, false);
        // Hung under the root before CheckAndAddEnemy, which gathers the wave's members.
        e->transform()->SetParent(root->transform(), false);
        enemies.push_back(e);
    }
    auto* wave = root->AddComponent<game::WaveController>();
    wave->CheckAndAddEnemy();
    RunFrames(2);
    // Read from the enemy that survives both kills, after it has started, so the later values
    // compare with its unraised attack.
    const float base = enemies[2]->GetAttackValue();
    ASSERT_GT(base, 0);

    enemies[0]->SetDead(true);
    RunFrames(2);
    EXPECT_FLOAT_EQ(enemies[2]->GetAttackValue(), base * 1.1f);
    enemies[1]->SetDead(true);
    RunFrames(2);
    // The raises add up on the base: 40 + 4 = 44 after one kill, then 40 × 0.2 = 8 more gives 52.
    // Compounding would give ×1.32 instead of ×1.3.
    EXPECT_FLOAT_EQ(enemies[2]->GetAttackValue(), base * 1.3f);
}

}  // namespace
}  // namespace enemytest
