#include "battle/player/Player.h"
#include "battle/player/tests/PlayerFixture.h"
#include "framework/sound/SoundManager.h"
#include "model/GameRunningData.h"
#include "model/items/StageSkill.h"
#include "platform/audio/AudioLog.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Random.h"
#include "platform/tween/Tweens.h"
#include "tests/support/PackagedTables.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace playertest {
namespace {

class PlayerDamage : public PlayerFixture {
protected:
    // A fresh plane (the previous one may lie dead) at `hp` of `maxHp`.
    game::Player* Fresh(int maxHp, int hp) {
        engine::GameObject* plane = Make("Player");
        plane->AddComponent<engine::CircleCollider2D>();
        player = plane->AddComponent<game::Player>();
        player->mColliderCom_ = plane->GetComponent<engine::CircleCollider2D>();
        player->SetmMaxHp(maxHp);
        player->SetmHp(hp);
        gm->mPlayer_ = player;
        engine::Time::SetTimeScale(1);
        return player;
    }
};

struct HpCase {
    const char* name;
    int maxHp, hp, change;
    // Scripted draws, as fractions of their range; they must all be used.
    std::vector<double> draws;
    float secondLife = 0;
    std::optional<int> firstPlayWave;
    int expectHp;
};

TEST_F(PlayerDamage, LethalChangesMeetTheRescueTheSecondLifeAndTheTutorialFloor) {
    const HpCase cases[] = {
        // Below a quarter of the bar, a draw of 50 or more leaves 1 + floor(0.5 × 99) of 1..99.
        {"rescue at draw 50", 1000, 200, -500, {0.50, 0.5}, 0, std::nullopt, 50},
        {"no rescue at draw 49", 1000, 200, -500, {0.49}, 0, std::nullopt, 0},
        {"no rescue at 30 %", 1000, 300, -500, {}, 0, std::nullopt, 0},
        {"rescue at 1 hp changes nothing", 1000, 1, -500, {0.9, 0.0}, 0, std::nullopt, 1},
        // The second life turns the lethal change into a heal of 0.3 × max (the rescue draw failed first).
        {"second life", 1000, 100, -500, {0.0}, 0.3f, std::nullopt, 400},
        {"second life up to the maximum", 1000, 900, -2000, {}, 0.3f, std::nullopt, 1000},
        {"tutorial floor at wave 5", 1000, 200, -500, {0.0}, 0, 5, 1},
        {"no floor at wave 6", 1000, 200, -500, {0.0}, 0, 6, 0},
    };
    for (const HpCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(c.maxHp, c.hp)->mRemainingGenXing = c.secondLife;
        gm->mFirstPlayTag_ = c.firstPlayWave.has_value();
        gm->mCurrentWave_ = c.firstPlayWave.value_or(1);
        engine::Random::Script(c.draws);
        player->ChangeHp(c.change, game::AttackerAndAttackable::HpChangeTag::eNone);
        EXPECT_EQ(engine::Random::ScriptRemaining(), 0u);
        EXPECT_EQ(player->mHp(), c.expectHp);
        EXPECT_EQ(player->gameObject()->activeSelf(), c.expectHp > 0);
        engine::Random::Script({});
    }
}

TEST_F(PlayerDamage, EachRescueIsSpentOnceAndTheNextLethalHitKills) {
    const struct {
        const char* name;
        int hp;
        float secondLife;
        std::vector<double> draws;
    } cases[] = {
        {"rescue", 200, 0, {0.5, 0.5}},
        {"second life", 100, 0.3f, {0.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(1000, c.hp)->mRemainingGenXing = c.secondLife;
        engine::Random::Script(c.draws);
        player->ChangeHp(-2000, game::AttackerAndAttackable::HpChangeTag::eNone);
        ASSERT_GT(player->mHp(), 0);
        EXPECT_EQ(gm->mExtraGenxingUsedTag_, c.secondLife > 0);
        engine::Random::Script({0.99});  // a rescue roll would pass, if one were still due
        player->ChangeHp(-2000, game::AttackerAndAttackable::HpChangeTag::eNone);
        EXPECT_EQ(player->mHp(), 0);
        engine::Random::Script({});
    }
}

TEST_F(PlayerDamage, MissingHitPointsReduceDamageByTheSkillInTenPercentSteps) {
    auto skill = std::make_shared<game::StageSkill>();
    skill->mSkillType_ = game::StageSkillType::eDmgReduceByHpPercent;
    skill->mBaseVal_ = 5;
    gm->GetRunningData()->mAllGettedStageSkillDic_[skill->mSkillType_] = skill;
    const struct {
        int hp;
        float expected;
    } cases[] = {{1000, 100}, {650, 85}, {701, 90}, {0, 50}};  // 35 % lost is 3 steps, 29.9 % is 2
    for (const auto& c : cases) {
        player->SetmHp(c.hp);
        EXPECT_FLOAT_EQ(player->CalculateFinalCostHp(100, 0), c.expected) << c.hp;
    }
    player->SetmMaxHp(0);
    EXPECT_FLOAT_EQ(player->CalculateFinalCostHp(100, 0), 100) << "no maximum, nothing missing";
}

TEST_F(PlayerDamage, AHitStartsTheProtectWindowDuringWhichHitsDoNothing) {
    game::AttackerAndAttackable* attacker = Make("Enemy")->AddComponent<game::AttackerAndAttackable>();
    attacker->SetAttackValue(10);
    player->DoBeAttackLogic(attacker);
    EXPECT_FLOAT_EQ(player->GetBeAttackProtectTimer(), 1);
    RunFrames(30);
    const float left = player->GetBeAttackProtectTimer();
    EXPECT_TRUE(player->IsInBeAttackProtectState());
    player->DoBeAttackLogic(attacker);
    EXPECT_FLOAT_EQ(player->GetBeAttackProtectTimer(), left) << "the second hit was ignored";
    RunFrames(31);
    EXPECT_FALSE(player->IsInBeAttackProtectState());
    EXPECT_TRUE(player->mColliderCom_->enabled());

    // A charged rebound shield turns bullets away, not ramming bodies.
    player->mReboundBullet_ = true;
    game::AttackerAndAttackable* bullet = Make("Bullet")->AddComponent<game::AttackerAndAttackable>();
    bullet->mIsBulletObject_ = true;
    player->DoBeAttackLogic(bullet);
    EXPECT_FALSE(player->IsInBeAttackProtectState());
    player->DoBeAttackLogic(attacker);
    EXPECT_TRUE(player->IsInBeAttackProtectState());
}

TEST_F(PlayerDamage, EachHitTakenPlaysOneOfTheFourHurtSounds) {
    game::AttackerAndAttackable* attacker = Make("Enemy")->AddComponent<game::AttackerAndAttackable>();
    RunFrames(1);
    engine::AudioLog::Clear();
    std::set<std::string> heard;
    for (int i = 0; i < 12; ++i) {
        player->DoBeAttackLogic(attacker);
        player->DoBeAttackLogic(attacker);  // inside the protect window: silent
        RunFrames(61);
    }
    std::size_t played = 0;
    for (const std::string clip : {"hurt1", "hurt2", "hurt3", "hurt4"}) {
        const std::size_t n = engine::AudioLog::Count("PlayOneShot", clip);
        played += n;
        if (n > 0) heard.insert(clip);
    }
    EXPECT_EQ(played, 12u);
    EXPECT_GE(heard.size(), 3u);
}

TEST_F(PlayerDamage, DeathFreezesTimeForThreeRealSeconds) {
    player->ChangeHp(-5000, game::AttackerAndAttackable::HpChangeTag::eNone);
    EXPECT_EQ(player->mHp(), 0);
    EXPECT_FALSE(player->gameObject()->activeSelf());
    EXPECT_EQ(TimeScale(), 0);
    RunFrames(90);
    EXPECT_GT(TimeScale(), 0);
    EXPECT_LT(TimeScale(), 1);
    RunFrames(90);
    EXPECT_EQ(TimeScale(), 1);
    player->ChangePlayerHp(500);
    EXPECT_EQ(player->mHp(), 0) << "a change while dead is ignored";
    player->DoBeAttackLogic(Make("Blast")->AddComponent<game::AttackerAndAttackable>());
    EXPECT_FALSE(player->IsInBeAttackProtectState()) << "so is a hit";
}

TEST_F(PlayerDamage, ARebirthRevivesAtOnceShieldedForFiveSeconds) {
    gm->mPlayerRemainingRebornTime_ = 1;
    game::AttackerAndAttackable* blast = Make("Blast")->AddComponent<game::AttackerAndAttackable>();
    blast->SetAttackValue(5000);
    player->DoBeAttackLogic(blast);  // the lethal hit itself must not cut the shield short
    EXPECT_EQ(gm->mPlayerRemainingRebornTime_, 0);
    EXPECT_TRUE(player->gameObject()->activeSelf());
    EXPECT_EQ(player->mHp(), 1000);
    ASSERT_TRUE(player->mInvincibleShieldObject_);
    EXPECT_FALSE(player->mColliderCom_->enabled());
    EXPECT_EQ(gm->GetGameState(), game::GameManager::GameState::ePlaying);
    // Five seconds of game time, which itself stands still at the death and eases back.
    const double revivedAt = engine::Time::time();
    const auto since = [revivedAt] { return engine::Time::time() - revivedAt; };
    ASSERT_TRUE(RunUntil([&] { return since() >= 4.9; }, 900));
    EXPECT_TRUE(player->IsInBeAttackProtectState());
    EXPECT_FALSE(player->mColliderCom_->enabled());
    ASSERT_TRUE(RunUntil([this] { return !player->mInvincibleShieldObject_; }, 60));
    EXPECT_NEAR(since(), 5, 0.02);
    EXPECT_FALSE(player->IsInBeAttackProtectState());
    EXPECT_TRUE(player->mColliderCom_->enabled());

    // The defend mode's shield outlasts the five seconds.
    Fresh(1000, 1000)->InitDefenceInvincibleSheild();
    RunSeconds(6);
    EXPECT_TRUE(player->mInvincibleShieldObject_);
    player->DefenceInvincibleSheildExplode();
    EXPECT_FALSE(player->mInvincibleShieldObject_);
    EXPECT_FALSE(player->IsInBeAttackProtectState());
}

// A revive pauses the weapons while the plane's entry flies it in; the entry's end resumes them, at once in
// scenery without one.
TEST_F(PlayerDamage, ARevivedPlaneShootsAgainWhenItsEntryEnds) {
    player->revive();
    EXPECT_FALSE(player->mEmitterPause_);

    auto* entry = Make("PlayerEnter")->AddComponent<testsupport::FakeTimelineDirector>();
    gm->RegisterTimeLinePlayer("PlayerEnter", entry);
    player->revive();
    EXPECT_TRUE(player->mEmitterPause_);
    RunFrames(30);
    EXPECT_TRUE(player->mEmitterPause_);
    entry->Stop();
    RunFrames(1);
    EXPECT_FALSE(player->mEmitterPause_);
}

TEST_F(PlayerDamage, HealsStopAtTheMaximumAndCountNothingAsDamage) {
    player->SetmHp(900);
    player->RecoveryHp(500, false);
    EXPECT_EQ(player->mHp(), 1000);
    player->SetPlayerHP(5000);
    EXPECT_EQ(player->mHp(), 1000);
}

// The honor-road events the plane holds: one of the set type is added once, named by its row of table 72, a buff
// of 20; clearing empties them; the extra life (eRevive) is spent at the last death and gone after it.
TEST_F(PlayerDamage, HonorRoadEventsAreAddedOnceClearedAndTheExtraLifeIsSpentAtDeath) {
    ASSERT_TRUE(testsupport::LoadPackagedTables(*gm));
    using HR = game::HonorRoadEventType;
    player->mHonorRoadEventType_ = HR::eAttributeDamage;
    player->AddHonorRoadEvent();
    const game::HonorRoadEventData* event = player->GetHonorRoadEventDataByEventType(12);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->mName_, "HREvent_Name_12");
    EXPECT_EQ(event->mBuffType_, game::HonorRoadEventData::BuffType::eBuff);
    EXPECT_EQ(event->mBuffValue_, 20);
    EXPECT_EQ(player->GetBuffPropertyEnhanceValue(), 20);
    // An event of that type already active is left as it is.
    player->mAllHonorRoadEventTypeData_[HR::eAttributeDamage].mBuffValue_ = 7;
    player->AddHonorRoadEvent();
    EXPECT_EQ(player->GetBuffPropertyEnhanceValue(), 7);
    player->mHonorRoadEventType_ = HR::eRevive;
    player->AddHonorRoadEvent();
    EXPECT_EQ(player->mAllHonorRoadEventTypeData_.size(), 2u);
    player->ClearHonorRoadEvent();
    EXPECT_TRUE(player->mAllHonorRoadEventTypeData_.empty());
    EXPECT_EQ(player->GetBuffPropertyEnhanceValue(), 0);

    // Without a name in the tables the event still counts, with one line.
    gm->mEditorDataVorn_ = nullptr;
    engine::LogCapture capture;
    player->AddHonorRoadEvent();
    EXPECT_NE(player->GetHonorRoadEventDataByEventType(16), nullptr);
    EXPECT_EQ(capture.Count("AddHonorRoadEvent 16: no name", engine::LogLevel::Warning), 1u);

    gm->mPlayerRemainingRebornTime_ = 0;
    gm->EndlessChangePlaneRemainingTime = 0;
    player->ChangeHp(-5000, game::AttackerAndAttackable::HpChangeTag::eNone);
    EXPECT_EQ(gm->EndlessChangePlaneRemainingTime, 1);
    EXPECT_EQ(player->GetHonorRoadEventDataByEventType(16), nullptr) << "the extra life is spent";
    // A plane without it changes nothing of the endless plane change.
    gm->EndlessChangePlaneRemainingTime = 0;
    Fresh(1000, 1000)->ChangeHp(-5000, game::AttackerAndAttackable::HpChangeTag::eNone);
    EXPECT_EQ(gm->EndlessChangePlaneRemainingTime, 0);
}

}  // namespace
}  // namespace playertest
