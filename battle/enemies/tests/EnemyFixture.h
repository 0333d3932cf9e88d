/*
 * Loads the packaged tables and prototypes into a controller test and offers ways to make enemies
 * from them. SetUp fills the manager first; Spawn then builds an enemy object from a table row,
 * and the test has to run frames for it to start. Listen collects what the HUD is told. All tests
 * built on this share the one manager and its running data.
 */
#pragma once

#include "battle/enemies/Enemy.h"
#include "framework/data/EnemyInfomation.h"
#include "framework/data/GameDataAsset.h"
#include "model/GameRunningData.h"
#include "model/records/StageData.h"
#include "tests/support/ControllerFakes.h"
#include "tests/support/ControllerTest.h"
#include "ui/GameProtoObjectsManager.h"
#include "ui/UI_Manager.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace enemytest {

using game::Enemy;
using game::EnemyInfomation;
using Active = Enemy::EnemyActiveType;

// The packaged content: table 16 rows 0 plain (HP 300, attack 40, score 100), 1 tough (HP 1000, attack 60,
// score 300), 4 boss (HP 20000, score 1000); the prototypes of res/VELKData/GameProtoObjects.json.
constexpr int kPlain = 0;
constexpr int kTough = 1;
constexpr int kBoss = 4;

class EnemyTest : public testsupport::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        game::GameProtoObjectsManager::InitWhenEngineStart();
        gm->mEditorDataKesh_ = game::GameDataAsset::Load("GameData");
        gm->mEditorDataKesh_->LoadData(false);
        gm->mEditorDataVorn_ = game::GameDataAsset::Load("GameDataVorn");
        gm->mEditorDataVorn_->LoadData(false);
        // With no rise by stage, hit points and attack are the table's own numbers, which the
        // tests compare against.
        data().mStageEnemyHpRiseFactor_ = 0;
        data().mStageEnemyAtkRiseFactor_ = 0;
        ui = game::UI_Manager::GetInstance();
    }

    game::GameRunningData& data() { return *gm->GetRunningData(); }

    // An enemy of table 16 row `row`, made the way a wave template makes it.
    Enemy* Spawn(int row, bool boss, Active mode = Active::eDirect, float activedTimer = 0) {
        engine::GameObject* go = Make(boss ? "Boss" : "Enemy");
        auto* info = go->AddComponent<EnemyInfomation>();
        info->mGameDataGroup = 16;
        info->mGameDataIndex = row;
        info->mType = boss ? 4 : 3;
        // The flag runs the other way round from its name: 0 marks a boss, 1 an ordinary enemy.
        info->isBoss = boss ? 0 : 1;
        info->mSize = 100;
        info->activedTimer = activedTimer;
        // Added after the information is filled in, so the enemy never sees a half-filled row.
        auto* e = go->AddComponent<Enemy>();
        e->mEnemyActiveType_ = mode;
        return e;
    }

    // Lines the HUD's refresh group `group` received.
    std::vector<std::string>& Listen(const std::string& group) {
        // The callback keeps this reference. Map entries do not move when other groups are added,
        // so it holds as long as the fixture does.
        auto& lines = heard[group];
        ui->RegisterRefreshEvent(
            Make("Hud"), [&lines](const std::string& s) { lines.push_back(s); }, group);
        return lines;
    }

    static game::BufEffector Ice(int type, float hold) {
        game::BufEffector be;
        be.mType_ = type;
        be.mEffectHoldTime_ = hold;
        be.mEffectTriggerDamageInterval_ = 1;
        return be;
    }

    game::UI_Manager* ui = nullptr;
    std::map<std::string, std::vector<std::string>> heard;
};

}  // namespace enemytest
