/*
 * Checks an enemy from creation to the loss of its health bar: starting stats, boss registration,
 * the moment it is shown, effects, damage and score. The tests set up the game manager and stage
 * data first and spawn afterwards, because stats are expected to be final as soon as the enemy
 * exists. Time then moves only through RunFrames and RunSeconds, so delays and cooldowns can be
 * checked from both sides of their limit. The health bar is also tested alone on hand-made
 * sprites, and the last test creates the shipped templates and expects a log without warnings.
 */
#include "battle/ai/AIDataManager.h"
#include "battle/ai/AIMachine.h"
#include "battle/ai/AIMoveActions.h"
#include "battle/enemies/EnemyHpBar.h"
#include "battle/enemies/tests/EnemyFixture.h"
#include "bullets/BulletEmitterGroup.h"
#include "framework/data/AIDataStruct.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteRenderer.h"
#include "tests/support/TempResRoot.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace enemytest;

// HP is 1000 × 1.5 × 80 % = 1200. The paid difficulty takes another tenth off, giving 1080, but
// not in activity mode. Attack ignores the paid flag and is the same in all three cases.
TEST_F(EnemyTest, StatFormulaTakesRiseStagePercentAndPaidDifficulty) {
    data().mStageEnemyHpRiseFactor_ = 0.5f;
    data().mStageEnemyAtkRiseFactor_ = 0.5f;
    data().mCurrentStageData_ = std::make_shared<game::StageData>();
    data().mCurrentStageData_->mEnemyGlobleHpChangePercent_ = 80;
    data().mCurrentStageData_->mEnemyGlobleAtkChangePercent_ = 50;
    struct Case {
        bool paid;
        game::GameManager::GameModeType mode;
        int hp;
    };
    using Mode = game::GameManager::GameModeType;
    for (const Case c : {Case{false, Mode::eNormalMode, 1200}, Case{true, Mode::eNormalMode, 1080},
                         Case{true, Mode::eActivityMode, 1200}}) {
        // Both settings go in before the spawn, as the stats are read right after it with no frame
        // run.
        gm->mIsPayChangeDifficulty_ = c.paid;
        gm->mGameModeType_ = c.mode;
        Enemy* e = Spawn(kTough, false);
        EXPECT_EQ(e->GetMaxHp(), c.hp) << c.paid << " mode " << static_cast<int>(c.mode);
        EXPECT_EQ(e->GetHp(), c.hp);
        EXPECT_FLOAT_EQ(e->GetAttackValue(), 45);  // 60 × 1.5 × 50 %
        EXPECT_FLOAT_EQ(e->mOriginAttackVal_, 45);
        EXPECT_FLOAT_EQ(e->mBaseScore_, 300);
    }
}

// The enemy keeps the AI's current move and turn, so that a new one stops the one before.
TEST_F(EnemyTest, ANewAIMoveOrTurnStopsTheEnemysPreviousOne) {
    Enemy* e = Spawn(kPlain, false);
    auto* machine = e->gameObject()->AddComponent<game::AIMachine>();
    game::IAIEnemy& ai = *e;
    // Only the pointers to the enemy's two slots are checked here; the actions below fill the
    // slots through the same interface.
    ASSERT_TRUE(ai.AI_MoveSequence() && ai.AI_RotateSequence());
    game::ActionMoveObjectByOrientation(180, 1, 60, 300, 1, 0, 0, false).Execute(*machine, machine->GetContext());
    game::ActionChangeObjectDir(90, 30).Execute(*machine, machine->GetContext());
    // Copies of the handles, taken before new actions replace what the slots hold. A copy turns
    // false once its sequence is stopped, which is how the later checks tell.
    const engine::Sequence move = *ai.AI_MoveSequence();
    const engine::Sequence turn = *ai.AI_RotateSequence();
    ASSERT_TRUE(move && turn);
    RunFrames(10);
    game::ActionChangeObjectDir(-90, 30).Execute(*machine, machine->GetContext());
    EXPECT_FALSE(turn) << "the first turn is stopped";
    game::ActionMoveObjectByOrientation(0, 1, 60, 300, 1, 0, 0, false).Execute(*machine, machine->GetContext());
    EXPECT_FALSE(move) << "the first move is stopped";
    EXPECT_TRUE(*ai.AI_MoveSequence());
}

// The component goes straight onto a bare object with no EnemyInfomation, so the fallback values
// have to be set at creation, and the missing info must not register a boss.
TEST_F(EnemyTest, WithoutInfoAnEnemyHas500HpScore1AndIsNoBoss) {
    auto* e = Make("Bare")->AddComponent<Enemy>();
    EXPECT_EQ(e->GetMaxHp(), 500);
    EXPECT_EQ(e->GetHp(), 500);
    EXPECT_FLOAT_EQ(e->mBaseScore_, 1);
    EXPECT_FALSE(e->IsBossFamily());
    EXPECT_TRUE(e->ShowCanBeOntHitKill());
    EXPECT_TRUE(gm->GetRegistBoss().empty());
}

// No frame runs between creation and checks, so registration and both flags must be settled when
// Spawn returns. The plain enemy shows that both flags stay true for others.
TEST_F(EnemyTest, BossRegistersRefusesOneHitKillsAndNeverFalls) {
    Enemy* boss = Spawn(kBoss, true);
    EXPECT_TRUE(boss->IsBossFamily());
    EXPECT_EQ(gm->GetRegisterBossCount(), 1);
    EXPECT_FALSE(boss->mIsCanOneKill_);
    EXPECT_FALSE(boss->mCanShowFallOffEffect_);
    EXPECT_FLOAT_EQ(boss->mBaseScore_, 1000);
    Enemy* plain = Spawn(kPlain, false);
    EXPECT_TRUE(plain->mIsCanOneKill_);
    EXPECT_TRUE(plain->mCanShowFallOffEffect_);
}

TEST_F(EnemyTest, DirectEnemyIsShownAtOnceNormalOneOnTheSpawnEffectsEvent) {
    Enemy* direct = Spawn(kPlain, false, Active::eDirect);
    Enemy* normal = Spawn(kPlain, false, Active::eNormal);
    // The last argument delays the spawn effect itself by a second; the effect's own 0.3 s comes
    // on top.
    Enemy* late = Spawn(kPlain, false, Active::eNormal, 1.0f);
    RunFrames(1);
    EXPECT_TRUE(direct->gameObject()->activeSelf());
    EXPECT_FALSE(normal->gameObject()->activeSelf());
    EXPECT_FALSE(late->gameObject()->activeSelf());
    RunSeconds(0.35);  // the effect's "CreateEnemy" at 0.3 s
    EXPECT_TRUE(normal->gameObject()->activeSelf());
    EXPECT_FALSE(late->gameObject()->activeSelf());
    // About 1.37 s have now passed since the spawn, just beyond the 1.3 s the late enemy needs.
    RunSeconds(1.0);  // waits 1 s, then its own effect's 0.3 s
    EXPECT_TRUE(late->gameObject()->activeSelf());
}

TEST_F(EnemyTest, WithoutTheSpawnEffectANormalEnemyStaysHidden) {
    testsupport::TempResRoot res;
    // An empty prototype list leaves no spawn effect to create, so its "CreateEnemy" event never
    // comes. The list must be written before the refresh below, which makes the manager take it
    // up.
    res.Write("VELKData/GameProtoObjects.json", R"({"$type": "GameProtoObjectDatas", "mDatas_": []})");
    game::GameProtoObjectsManager::GetInstance()->InitWhenGameProtoObjectsRefresh();
    Enemy* normal = Spawn(kPlain, false, Active::eNormal);
    RunSeconds(2);
    EXPECT_FALSE(normal->gameObject()->activeSelf());
}

TEST_F(EnemyTest, BossRefusesASecondEffectOfATypeWithinItsCooldown) {
    Enemy* boss = Spawn(kBoss, true);
    Enemy* plain = Spawn(kPlain, false);
    RunFrames(1);
    for (Enemy* e : {boss, plain}) {
        e->AddBufEffectorByType(2, Ice(2, 3));
        // Adding starts the boss's cooldown; the effect is removed at once so that a later hit on
        // HasBufEffectorByType can only come from the second attempt.
        e->RemoveBufEffectorByType(2);
    }
    // 12 s lies between 10 and 13, so the boss's refusal shows that the effect's 3 s count in full
    // although it was removed early.
    RunSeconds(12);  // inside 10 + 3 s
    for (Enemy* e : {boss, plain}) e->AddBufEffectorByType(2, Ice(2, 3));
    EXPECT_FALSE(boss->HasBufEffectorByType(2));
    EXPECT_TRUE(plain->HasBufEffectorByType(2));
    // At 13.5 s the cooldown is over. The attempt refused at 12 s must not have started a new one,
    // or this effect would be refused too.
    RunSeconds(1.5);
    boss->AddBufEffectorByType(2, Ice(2, 3));
    EXPECT_TRUE(boss->HasBufEffectorByType(2));
    EXPECT_TRUE(boss->mIsFreezeMoveAction());
}

// Types 2 and 8 both freeze movement, so removing one must not release what the other still holds.
// Type 3 freezes emission instead. The 100 s durations leave removal as the only way an effect
// ends here.
TEST_F(EnemyTest, BothIceTypesKeepTheEnemyFrozenUntilBothGo) {
    Enemy* e = Spawn(kPlain, false);
    RunFrames(1);
    e->AddBufEffectorByType(2, Ice(2, 100));
    e->AddBufEffectorByType(8, Ice(8, 100));
    EXPECT_TRUE(e->mIsFreezeMoveAction());
    e->RemoveBufEffectorByType(2);
    EXPECT_TRUE(e->mIsFreezeMoveAction());
    e->RemoveBufEffectorByType(8);
    EXPECT_FALSE(e->mIsFreezeMoveAction());
    e->AddBufEffectorByType(3, Ice(3, 100));
    EXPECT_TRUE(e->mIsFreezeEmitAction());
    e->RemoveBufEffectorByType(3);
    EXPECT_FALSE(e->mIsFreezeEmitAction());
}

TEST_F(EnemyTest, WorldBossKeepsItsHpAndDropsOneCoinPerChange) {
    auto hooks = std::make_unique<testsupport::RecordingBattleHooks>(&calls);
    gm->SetBattleHooks(std::move(hooks));
    gm->mGameModeType_ = game::GameManager::GameModeType::eActivityMode;
    data().mCurrentStageData_ = std::make_shared<game::StageData>();
    data().mCurrentStageData_->mActivityType_ = game::GameManager::ActivityType::eWorldBoss;
    Enemy* boss = Spawn(kBoss, true);
    // 12000 of damage drops one coin and leaves 7000 counted, so 5000 went on the coin. The rest
    // would cover another, but a single change drops no second one. The full damage is still added
    // to the world boss total while HP stays at 20000.
    boss->ChangeHp(-12000, game::AttackerAndAttackable::HpChangeTag::eNone);
    EXPECT_EQ(boss->GetHp(), 20000);
    EXPECT_EQ(gm->mGetCoinByDamage_, 7000);
    EXPECT_EQ(gm->mAtkWorldBossDamage_, 12000);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "DoDropWorldBossCoin(1)"), 1);
}

TEST_F(EnemyTest, BossScoreFallsWithItsLifetime) {
    // Listening starts before the boss exists, so no score text is missed.
    auto& shown = Listen("RefreshBossScore");
    Enemy* boss = Spawn(kBoss, true);
    boss->ControlUpdateLiveTime(1);
    RunSeconds(50);
    EXPECT_NEAR(boss->mLiveTime_, 50, 0.02);
    // The values fit a loss of 11 points a second from the base score of 1000: 550 are gone after
    // 50 s. After 91 s the loss would be 1001, and the score stops at 0 instead of going below it.
    EXPECT_EQ(boss->GetRemainScore(), 450);
    RunSeconds(41);
    EXPECT_EQ(boss->GetRemainScore(), 0);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "000000");
    boss->ControlUpdateLiveTime(2);  // anything but 1 stops it
    const float stopped = boss->mLiveTime_;
    RunFrames(10);
    EXPECT_FLOAT_EQ(boss->mLiveTime_, stopped);
}

TEST_F(EnemyTest, SmallBarTrailsOverFiftyFramesAndGoesTwoSecondsAfterTheLastChange) {
    Enemy* e = Spawn(kPlain, false);
    RunFrames(1);
    e->ChangeHp(-120, game::AttackerAndAttackable::HpChangeTag::eNone);
    // The raw pointer is kept because the enemy drops its own reference when the bar goes. The bar
    // returns to the pool and is not destroyed, so its tag can still be read at the end.
    game::EnemyHpBar* bar = e->mHpBar_.get();
    ASSERT_NE(bar, nullptr);
    // 300 - 120 = 180 HP, and 180 / 300 = 0.6.
    EXPECT_FLOAT_EQ(bar->percent_, 0.6f);
    EXPECT_EQ(bar->trackTimer_, 50);
    RunFrames(25);
    EXPECT_EQ(bar->trackTimer_, 25);
    RunFrames(25);
    EXPECT_EQ(bar->trackTimer_, 0);
    // The 50 frames already run are taken off, so this ends 1.9 s after the hit; the next 0.2 s
    // cross the two-second limit.
    RunSeconds(1.9 - 50.0 / 60);
    EXPECT_TRUE(e->mHpBar_);
    RunSeconds(0.2);
    EXPECT_FALSE(e->mHpBar_);
    EXPECT_TRUE(bar->mPoolTag);
}

// Needs only the engine: the bar is driven directly, with no enemy or battle around it.
class EnemyHpBarTest : public testsupport::EngineTest {};

TEST_F(EnemyHpBarTest, TrailingFillClosesInAStraightLineAndRestartsFromWhereItStood) {
    engine::GameObject* go = engine::GameObject::Create("Bar");
    auto* hp = engine::GameObject::Create("Hp", go->transform())->AddComponent<engine::SpriteRenderer>();
    auto* track = engine::GameObject::Create("Track", go->transform())->AddComponent<engine::SpriteRenderer>();
    hp->SetSize({2, 0.1f});
    track->SetSize({2, 0.1f});
    auto* bar = go->AddComponent<game::EnemyHpBar>();
    bar->mHpBar = hp;
    bar->mTrackBar = track;
    bar->Reset(engine::GameObject::Create("Followed")->transform());
    bar->SetPercent(60, 100);
    EXPECT_FLOAT_EQ(bar->HpBarFillAmount(), 0.6f);
    EXPECT_FLOAT_EQ(bar->TrackBarFillAmount(), 1);
    engine::Runtime::RunFrames(25, 1.0 / 60);
    // Halfway through its 50 frames the trailing fill has covered half of the way from 1 to 0.6.
    EXPECT_NEAR(bar->TrackBarFillAmount(), 0.8f, 1e-4);
    // The new target comes while the trail is still moving. It takes a fresh 50 frames from 0.8 to
    // 0.4, with no jump back to 1 or ahead to 0.6.
    bar->SetPercent(40, 100);  // restarts from 0.8
    EXPECT_FLOAT_EQ(bar->trackLastPercent_, bar->TrackBarFillAmount());
    engine::Runtime::RunFrames(50, 1.0 / 60);
    EXPECT_NEAR(bar->TrackBarFillAmount(), 0.4f, 1e-4);
    bar->SetPercent(40, 100);  // unchanged: no new trailing
    EXPECT_EQ(bar->trackTimer_, 0);
}

}  // namespace

namespace {

using namespace enemytest;

TEST_F(EnemyTest, ShippedTemplatesMakeArmedEnemiesWithoutAWarning) {
    game::AIDataManager::InitFromPackagedAsset(engine::Resources::Load<game::AIDataStruct>("AIData/AIBin").get());
    // Cleared after the AI data is loaded, so the final count covers only the templates and their
    // run.
    log.Clear();
    struct Case {
        const char* path;
        bool boss;
        bool armed;
    };
    for (const Case c : {Case{"Enemies/Templates/Plain", false, true}, Case{"Enemies/Templates/Tough", false, true},
                         Case{"Enemies/Templates/Trap", false, true}, Case{"Enemies/Templates/Boss", true, true},
                         Case{"Enemies/Templates/Spawner", false, false}}) {
        engine::Ref<engine::GameObject> prefab = engine::Resources::Load<engine::GameObject>(c.path);
        // Ends the test on a missing template, since the steps below need the prefab.
        ASSERT_TRUE(prefab) << c.path;
        engine::GameObject* made = engine::Object::Instantiate(prefab);
        Enemy* e = made->GetComponent<Enemy>();
        ASSERT_NE(e, nullptr) << c.path;
        EXPECT_EQ(e->IsBossFamily(), c.boss) << c.path;
        EXPECT_GE(e->GetMaxHp(), 1) << c.path;
        // A missing group and a group without emitters both count as unarmed; the null test comes
        // first so that the count is never asked of a missing group.
        EXPECT_EQ(e->mEmitterGroup_ && e->mEmitterGroup_->GetEmitterCount() > 0, c.armed) << c.path;
        EXPECT_TRUE(e->mModelTransform_) << c.path;
    }
    // All five enemies run together, so warnings logged after creation are counted as well.
    RunSeconds(2);
    EXPECT_EQ(log.WarningCount() + log.ErrorCount(), 0u) << log.Text();
}

}  // namespace
