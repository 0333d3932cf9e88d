#pragma once

#include "battle/BattleObject.h"
#include "battle/tests/PlayerFixture.h"
#include "bullets/BeAttackTrigger.h"
#include "model/items/WingmanGoodData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Time.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "ui/GameProtoObjectsManager.h"

#include <string>

namespace game::playertest {

// A body that takes the hits of the damage rule and dies at 0 HP, on the enemy layer or the hittable-body layer.
class Foe : public BattleObject {
public:
    int hitsTaken = 0;
    void DoBeAttackLogic(AttackerAndAttackable* data) override {
        ++hitsTaken;
        BattleObject::DoBeAttackLogic(data);
    }
    void DoWhenDeadLogic() override { gameObject()->SetActive(false); }

protected:
    void Update() override {
        DoBufLogic(static_cast<float>(engine::Time::deltaTime()));
        DoCheckHpLogic();
    }
};

// The loadout fixture with the prototype registry, an orthographic camera over the ±2.8125 × ±5 playfield and
// helpers for enemies, wingmen and the playfield.
class CompanionsFixture : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        GameProtoObjectsManager::InitWhenEngineStart();
        engine::GameObject* eye = Make("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5;
        gm->mMinLeftScreenX_ = gm->mMaxLeftScreenX_ = -2.8125f;
        gm->mMinRightScreenX_ = gm->mMaxRightScreenX_ = 2.8125f;
        gm->mMinScreenY_ = -5;
        gm->mMaxScreenY_ = 5;
        log.Clear();
    }

    // A body of `hp` at `at`, its hit receiver on `layer` (10 the enemy layer).
    template <class T = Foe>
    T* MakeFoe(const engine::Vector3& at, int hp = 1000, int layer = 10, float radius = 0.2f) {
        engine::GameObject* go = Make("Foe");
        go->SetLayer(layer);
        go->transform()->SetPosition(at);
        auto* foe = go->AddComponent<T>();
        foe->SetmMaxHp(hp);
        foe->SetmHp(hp);
        auto* c = go->AddComponent<engine::CircleCollider2D>();
        c->SetRadius(radius);
        c->SetIsTrigger(true);
        go->AddComponent<engine::Rigidbody2D>()->SetIsKinematic(true);
        go->AddComponent<BeAttackTrigger>()->mTaget_ = foe;
        return foe;
    }

    // The wingman of table 2 row `row` in a slot.
    void EquipWingman(EquipGoodPos slot, int row) {
        auto wingman = std::make_shared<WingmanGoodData>();
        wingman->Init(ItemTable::kWingman, row, 0, 0);
        model->SetEquipmentToPos(slot, wingman);
    }

    // The plane's authored wingman values, as the battle scene sets them.
    void AuthorWingmen(Player& p, int extraOffsets = 4) {
        p.mLeftWingmanOffset_ = {-0.5f, -0.2f, 0};
        p.mRightWingmanOffset_ = {0.5f, -0.2f, 0};
        p.mWingmanFollowRate_ = 8;
        p.mAddWingmanOffset_.clear();
        const engine::Vector3 offsets[] = {{-0.9f, -0.4f, 0}, {-1.2f, -0.6f, 0}, {0.9f, -0.4f, 0}, {1.2f, -0.6f, 0}};
        for (int i = 0; i < extraOffsets && i < 4; ++i) p.mAddWingmanOffset_.push_back(offsets[i]);
    }
};

}  // namespace game::playertest
