// The fighter's companions over the packaged tables with damaged references: any bytes pick the wingman rows of
// both slots, the plane row of the model and its special-group links, the extra-wingman indexes and how many
// offsets the plane has, the world-boss plane positions, the PvP interaction-skill rows with any text as the path
// of an added object, and the element types of field lasers, rotating attackers and zones. Rows, columns and
// paths the tables or resources do not hold must give a log line and a default, never a crash.
// seeds: battle/tests/*.cpp
#include "battle/player/InteractionSkill.h"
#include "battle/player/Player.h"
#include "battle/player/StrengthenZone.h"
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/StageSkill.h"
#include "model/items/WeaponGoodData.h"
#include "model/items/WingmanGoodData.h"
#include "model/records/FieldLaserData.h"
#include "model/records/RotateAttackData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Runtime.h"
#include "tests/support/FuzzPackagedBattle.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool started = testsupport::StartPackagedBattle();
    (void)started;
    using game::StageSkillType;
    testsupport::FuzzBytes in(data, size);
    game::GameManager* gm = game::GameManager::GetInstance();
    game::GameRunningData* model = gm->GetRunningData();
    model->mAllGettedStageSkillDic_.clear();
    auto weapon = std::make_shared<game::WeaponGoodData>();
    weapon->Init(game::ItemTable::kWeapon, 0, 0, 0);
    model->SetEquipmentToPos(game::EquipGoodPos::eWeapon, weapon);
    for (const game::EquipGoodPos slot : {game::EquipGoodPos::eLeftWingman, game::EquipGoodPos::eRightWingman}) {
        auto wingman = std::make_shared<game::WingmanGoodData>();
        wingman->Init(game::ItemTable::kWingman, 0, 0, 0);
        wingman->mDataIndex_ = in.Next();
        model->SetEquipmentToPos(slot, wingman);
    }
    if (const auto plane = model->GetPlayerPlaneData()) plane->mDataIndex_ = in.Next();

    engine::GameObject* go = engine::GameObject::Create("PlayerPlane");
    auto* player = go->AddComponent<game::Player>();
    const int offsets = in.Next() & 7;
    for (int i = 0; i < offsets; ++i) player->mAddWingmanOffset_.emplace_back(static_cast<float>(i), 0, 0);
    for (int i = 0; i < 4; ++i) engine::Runtime::Step(1.0 / 60);
    while (in.More()) {
        player->AddWingmanEmitterGroupByIndex(in.Next());
        game::InteractionSkill skill(in.Next());
        skill.mStringVal_ = in.Text();
        (void)game::InteractionSkill::IsPackagedPath(skill.mStringVal_);
        skill.LoadIconAsync();
        skill.Execute();
        if (auto held =
                game::BaseItemData::CreateBaseItem<game::StageSkill>(game::ItemTable::kStageSkill, in.Next() & 0x7f)) {
            held->mLinkedEffectDataIndex_ = in.Next();
            game::FieldLaserData field;
            field.Init(in.Next(), player->transform(), held.get(), in.Next());
            game::RotateAttackData rotate;
            rotate.Init(in.Next(), player->transform(), *held);
        }
        player->AddStrengthenZone(static_cast<StageSkillType>(in.Next()));
        engine::Runtime::Step(1.0 / 60);
    }
    player->ChangePlaneData(*model->GetAllPlaneDataDic().begin()->second);
    for (int i = 0; i < 3; ++i) engine::Runtime::Step(1.0 / 60);
    engine::Object::DestroyImmediate(go);
    // What the plane left beside it (holders, copies and their weapons, zones) goes too.
    for (engine::GameObject* left : engine::GameObject::FindGameObjectsWithTag("PlayerEmitterGroup"))
        engine::Object::DestroyImmediate(left);
    for (auto* zone : engine::Object::FindObjectsOfType<game::StrengthenZone>(true))
        engine::Object::DestroyImmediate(zone->gameObject());
    return 0;
}
