#pragma once

#include "battle/player/Player.h"
#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterGroup.h"
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/StageSkill.h"
#include "model/items/WeaponGoodData.h"
#include "model/records/StageData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "tests/support/ControllerTest.h"
#include "tests/support/PackagedTables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game::playertest {

// A controller over the packaged tables with the player model's planes loaded, and a fighter made in the scene
// the way the battle scene brings it (its first frame runs the start-up). Helpers hold stage skills, set
// extra-ability totals and owned planes as a loadout needs.
class PlayerFixture : public testsupport::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        ASSERT_TRUE(testsupport::LoadPackagedTables(*gm));
        model = gm->GetRunningData();
        model->InitAllPlaneData();
        model->InitTalentData();
        log.Clear();
    }

    // The fighter, after its first frame.
    Player& Fly() {
        engine::GameObject* go = engine::GameObject::Create("PlayerPlane");
        go->SetLayer(9);
        player = go->AddComponent<Player>();
        RunFrames(1);
        return *player;
    }

    std::shared_ptr<StageSkill> Hold(StageSkillType type, int level) {
        auto skill = BaseItemData::CreateBaseItem<StageSkill>(ItemTable::kStageSkill, static_cast<int>(type));
        EXPECT_NE(skill, nullptr) << static_cast<int>(type);
        if (!skill) return nullptr;
        skill->mLv_ = level;
        model->mAllGettedStageSkillDic_[type] = skill;
        return skill;
    }

    void EquipDefaultWeapon() {
        auto weapon = std::make_shared<WeaponGoodData>();
        weapon->Init(ItemTable::kWeapon, 0, 0, 0);
        model->SetEquipmentToPos(EquipGoodPos::eWeapon, weapon);
    }

    // The equipment extra-ability totals as the model would sum them (first value, second value, link row);
    // the equipped pieces are not read again until the equipment changes.
    void SetExtraAbility(ExtraSkillType type, int value1, int value2 = 0, int linkRow = 0) {
        model->GetExtraAdditionChangeVal(type);
        (*model->mEquipExtraAdditionAttribute_)[static_cast<int>(type)] = {value1, value2, linkRow};
        model->mEquipedEquipmentDirty_ = false;
    }

    void OwnPlanes(int count) {
        int owned = 0;
        for (auto& [index, plane] : model->GetAllPlaneDataDic()) plane->mGotTag_ = owned++ < count;
    }

    void PlayStage(GameManager::ActivityType activity) {
        stage = std::make_shared<StageData>();
        stage->mActivityType_ = activity;
        model->mCurrentStageData_ = stage;
    }

    // A group under the plane for the parts of the loadout that come later (wingmen, world-boss planes).
    BulletEmitterGroup* MakeGroup(const std::string& name, const char* asset = "Emitters/PlayerWeaponLv3") {
        engine::GameObject* go = engine::GameObject::Create(name, player->transform());
        auto* group = go->AddComponent<BulletEmitterGroup>();
        group->mBulletEmitterGroupAsset_ = engine::Resources::Load<BulletEmitterGroupAsset>(asset);
        group->CreateBulletEmitterFromBulletEmitterGroupAsset();
        return group;
    }

    static float Interval(const engine::Ref<BulletEmitterGroup>& g) {
        const BulletEmitter* e = g ? g->GetEmitterByIndex(0) : nullptr;
        return e ? e->EmitIntervalTimePercentValue() : -1.0f;
    }

    GameRunningData* model = nullptr;
    engine::Ref<Player> player;
    std::shared_ptr<StageData> stage;
};

}  // namespace game::playertest
