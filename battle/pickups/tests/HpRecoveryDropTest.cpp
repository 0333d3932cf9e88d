#include "battle/pickups/FlyHpRecoveryObject.h"
#include "battle/pickups/tests/DropSource.h"
#include "battle/player/tests/PlayerFixture.h"
#include "controller/links/IEnemy.h"
#include "framework/data/GameDataAsset.h"
#include "model/GameRunningData.h"
#include "model/records/StageData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "tests/support/ControllerFakes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Traits = game::IEnemy::DropTraits;

using pickuptest::DropSource;

// A plane of 1000 HP over the playfield and a wave that allows `cap` orbs at `chance` percent; kills drop no gold.
class HpRecoveryDropTest : public playertest::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        gm->SetBattleHooks(std::make_unique<testsupport::RecordingBattleHooks>(&calls));
        // The heal's sound is a cell of the second container.
        gm->mEditorDataVorn_ = game::GameDataAsset::Load("GameDataVorn");
        gm->mEditorDataVorn_->LoadData(false);
        engine::Time::SetTimeScale(1);
    }

    game::GameRunningData& model() { return *gm->GetRunningData(); }
    // This is the wave's running counter, which a case may start above zero; Orbs counts the
    // objects in the scene instead.
    int Dropped() { return model().mCurDroppedHpRecoveryObjectCount_; }
    static std::size_t Orbs() { return engine::Object::FindObjectsOfType<game::FlyHpRecoveryObject>().size(); }

    // The traits and the position must be in place before the drop logic runs, since it is given
    // nothing but the enemy component.
    void Kill(const Traits& traits, const engine::Vector3& at = {0, 3, 0}) {
        engine::GameObject* go = Make("Enemy");
        go->transform()->SetPosition(at);
        auto* enemy = go->AddComponent<DropSource>();
        enemy->traits = traits;
        gm->DoDropLogicBy(enemy);
    }
};

TEST_F(HpRecoveryDropTest, KillsLeaveOrbsByTypeBossAndTheLowHpRule) {
    struct Case {
        const char* name;
        Traits enemy;
        bool pvp;
        int hp, dropped, cap, chance;
        double draw;  // the 0..99 chance draw as a fraction of its range; below 0 when the rule draws none
        int atOnce, afterDelay;
    };
    // Traits: boss, gold possible, control count, spread, info type, no-experience tag.
    const Traits plain{false, false, 0, 0, 3, false};
    const Traits healer{false, false, 0, 0, 5, false};
    const Traits boss{true, false, 0, 0, 4, false};
    // The draw fraction is scaled to 0..99: 0.095 becomes 9, which is below chance 10 and drops an
    // orb, while 0.105 becomes 10, which is not. With a maximum of 1000 HP, 500 still counts as
    // low and 501 does not.
    const Case cases[] = {
        {"type 5 at full HP and no allowance", healer, false, 1000, 0, 0, 0, -1, 1, 1},
        {"boss: one now, one after 0.3 s", boss, false, 1000, 0, 0, 0, -1, 1, 2},
        {"PvP boss goes by the HP rule", boss, true, 1000, 0, 5, 100, -1, 0, 0},
        {"half HP, chance 10 beats draw 9", plain, false, 500, 0, 2, 10, 0.095, 1, 1},
        {"half HP, chance 10 ties draw 10", plain, false, 500, 0, 2, 10, 0.105, 0, 0},
        {"just above half HP", plain, false, 501, 0, 2, 100, -1, 0, 0},
        {"wave allowance used up", plain, false, 100, 2, 2, 100, -1, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.draw >= 0) engine::Random::Script({c.draw});
        auto stage = std::make_shared<game::StageData>();
        // PvP is expressed twice, in the stage's activity type and in the game mode below, and
        // both are set again for each case so none inherits the last one's mode.
        stage->mActivityType_ =
            c.pvp ? game::GameManager::ActivityType::ePvp : game::GameManager::ActivityType::eNormal;
        model().mCurrentStageData_ = stage;
        gm->mGameModeType_ =
            c.pvp ? game::GameManager::GameModeType::eActivityMode : game::GameManager::GameModeType::eNormalMode;
        player->SetmMaxHp(1000);
        player->SetmHp(c.hp);
        model().mCurDroppedHpRecoveryObjectCount_ = c.dropped;
        model().mCurMaxDroppedHpRecoveryObjectCount_ = c.cap;
        model().mCurDropHpRecoveryObjectVal_ = c.chance;
        Kill(c.enemy);
        // An unused scripted draw would show up here, so this proves that the chance rule really
        // drew when a draw was scripted.
        EXPECT_EQ(engine::Random::ScriptRemaining(), 0u);
        EXPECT_EQ(Dropped(), c.atOnce);
        RunSeconds(0.2);
        EXPECT_EQ(Dropped(), c.atOnce) << "the second boss orb waits 0.3 s";
        // Brings the time since the kill to 0.35 s, just past the boss's 0.3 s delay.
        RunSeconds(0.15);
        EXPECT_EQ(Dropped(), c.afterDelay);
        // Waiting the orbs out keeps a late heal from changing the HP that the next case sets.
        RunSeconds(3);  // the orbs fly in and are gone
        EXPECT_EQ(Orbs(), 0u);
    }
}

TEST_F(HpRecoveryDropTest, TheOrbFliesToThePlaneHealsItOnceAndIsGone) {
    // With R = 0 the factor is 1 and the heal stays 170. With R = 50, D is 0.5 and the factor is 1
    // + 0.5 + 0.5 = 2, so the heal is 340.
    struct Case {
        int hpRisePercent;
        int heal;
    };
    // No plane data: base maximum HP 0, so (0 − 600) × 0.05 + 200 = 170, times 1 + D + R / 100 with D = R / 100
    // when only the battle's HP-recovery percent R is set.
    for (const Case c : {Case{0, 170}, Case{50, 340}}) {
        model().mHpRecoverRisePercent_ = c.hpRisePercent;
        EXPECT_EQ(game::FlyHpRecoveryObject::HealAmount(), c.heal);
        player->SetmHp(100);
        player->transform()->SetPosition({1, -3, 0});
        // Info type 5 leaves its orb whatever the plane's HP and the wave's allowance, so neither
        // needs setting here.
        Kill({false, false, 0, 0, 5, false}, {-1, 4, 0});
        ASSERT_EQ(Orbs(), 1u);
        // The reference turns false once the orb is destroyed, which is the end of the wait below;
        // a plain pointer would dangle.
        engine::Ref<engine::GameObject> orb(
            engine::Object::FindObjectsOfType<game::FlyHpRecoveryObject>()[0]->gameObject());
        EXPECT_TRUE(RunUntil([&] { return !orb; }, 600)) << "still flying after 10 s";
        EXPECT_EQ(player->mHp(), 100 + c.heal);
        RunSeconds(0.5);
        EXPECT_EQ(player->mHp(), 100 + c.heal) << "one heal an orb";
    }
}

}  // namespace
