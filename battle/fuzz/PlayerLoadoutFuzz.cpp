// The fighter's loadout over the packaged tables with damaged references: any bytes pick the weapon row, the
// upgrade levels, the effect rows the equipment abilities link, the stage-skill group indexes and improvement
// values, the honor-road events and the stage skills granted (any row, damaged effect links and base values).
// Rows, columns and paths the tables do not hold must give a log line and a
// default, never a crash or an out-of-range read.
// seeds: battle/tests/*.cpp
#include "battle/player/Player.h"
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/StageSkill.h"
#include "model/items/WeaponGoodData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Runtime.h"
#include "tests/support/FuzzPackagedBattle.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool started = testsupport::StartPackagedBattle();
    (void)started;
    using game::ExtraSkillType;
    using game::StageSkillType;
    testsupport::FuzzBytes in(data, size);
    game::GameManager* gm = game::GameManager::GetInstance();
    game::GameRunningData* model = gm->GetRunningData();
    model->mAllGettedStageSkillDic_.clear();

    auto weapon = std::make_shared<game::WeaponGoodData>();
    weapon->Init(game::ItemTable::kWeapon, 0, 0, 0);
    weapon->mDataIndex_ = in.Next();
    model->SetEquipmentToPos(game::EquipGoodPos::eWeapon, weapon);
    model->GetExtraAdditionChangeVal(ExtraSkillType::eExtraFire);
    for (const ExtraSkillType type : {ExtraSkillType::eExtraFire, ExtraSkillType::eExtraIce, ExtraSkillType::eExtraSeal,
                                      ExtraSkillType::eExtraLimitedSpeed}) {
        (*model->mEquipExtraAdditionAttribute_)[static_cast<int>(type)] = {in.Next(), in.Next(), in.Next()};
    }
    model->mEquipedEquipmentDirty_ = false;
    const int upgrade = in.Next();
    if (auto skill = game::BaseItemData::CreateBaseItem<game::StageSkill>(game::ItemTable::kStageSkill, 0)) {
        skill->mLv_ = upgrade;
        model->mAllGettedStageSkillDic_[StageSkillType::ePlayerWeaponUpgrand] = skill;
    }

    engine::GameObject* go = engine::GameObject::Create("PlayerPlane");
    auto* player = go->AddComponent<game::Player>();
    engine::Runtime::Step(1.0 / 60);
    player->SetMainEmitterGroupByIndex(in.Next());
    player->SetSideEmitterGroupByIndex(in.Next());
    while (in.More()) {
        const auto kind = static_cast<StageSkillType>(18 + (in.Next() & 0x3f));
        player->AddEmitterGroupByStageSkillType(kind, in.Next(), in.Next(), in.Next());
        player->ChangeAttachedBulletEmitterGroupDebufTimeRise();
        player->RefreshPlayerData(true, true);
        (void)model->GetHonorRoadEventData(static_cast<game::HonorRoadEventType>(in.Next()));
        const int row = in.Next() & 0x7f;
        if (auto granted = game::BaseItemData::CreateBaseItem<game::StageSkill>(game::ItemTable::kStageSkill, row)) {
            granted->mLinkedEffectDataIndex_ = in.Next();
            granted->mBaseVal_ = in.Next();
            model->mAllGettedStageSkillDic_[granted->mSkillType_] = granted;
            granted->Execute();
        }
    }
    engine::Object::DestroyImmediate(go);
    return 0;
}
