#pragma once

#include "bullets/AttackerAndAttackable.h"
#include "platform/engine/Time.h"

#include <vector>

namespace testsupport {

// A battle object for tests of the bullet engine: it takes every hit the way the real damage rule does up to
// the values it reads (the base first, so the root's damage ramp hears of the hit, then the attacker's
// getters and the ramp's bonus) and records each hit. Hit points fall by the attack value while they last.
class FakeBattleObject : public game::AttackerAndAttackable {
public:
    struct Hit {
        engine::Ref<game::AttackerAndAttackable> attacker;
        engine::Ref<game::AttackerAndAttackable> root;
        float attack = 0;
        float attackChange = 0;
        float rampPercent = 0;
        bool bulletAttacker = false;
        bool objectAttacker = false;
        bool bossFamily = false;
        double time = 0;
        int frame = 0;
    };

    std::vector<Hit> hits;

    void DoBeAttackLogic(game::AttackerAndAttackable* data) override {
        if (!data) return;
        game::AttackerAndAttackable::DoBeAttackLogic(data);
        Hit h;
        h.attacker = data;
        h.root = data->GetRootAttacker();
        h.attack = data->GetAttackValue();
        h.attackChange = data->GetAttackChangeValue();
        h.rampPercent = data->GetCumulativeIncreasePercent(data, this);
        h.bulletAttacker = data->IsBulletAttacker();
        h.objectAttacker = data->IsObjectAttacker();
        if (game::AttackerAndAttackable* family = data->GetAttackFamily()) h.bossFamily = family->IsBossFamily();
        h.time = engine::Time::time();
        h.frame = engine::Time::frameCount();
        hits.push_back(h);
        if (GetHp() > 0) ChangeHp(-static_cast<int>(h.attack), HpChangeTag::eNone);
    }
};

}  // namespace testsupport
