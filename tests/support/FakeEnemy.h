#pragma once

#include "bullets/BeAttackTrigger.h"
#include "platform/engine/GameObject.h"
#include "tests/support/FakeBattleObject.h"

#include <string>

namespace testsupport {

// An enemy for tests of the bullet engine: a battle object that answers the boss test and carries a hit relay
// on a child object ("Body", on the enemy layer 10), the way enemy templates do.
class FakeEnemy : public FakeBattleObject {
public:
    bool isBoss = false;
    bool IsBossFamily() override { return isBoss; }

    // The relay child, made on first use.
    game::BeAttackTrigger* BeAttackTrigger() {
        if (auto* existing = relay_.get()) return existing;
        engine::GameObject* body = engine::GameObject::Create("Body", transform());
        body->SetLayer(10);
        auto* r = body->AddComponent<game::BeAttackTrigger>();
        r->mTaget_ = this;
        relay_ = r;
        return r;
    }

private:
    engine::Ref<game::BeAttackTrigger> relay_;
};

}  // namespace testsupport
