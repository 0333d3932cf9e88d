// Battle effects the controller shows for the fighter.
#include "controller/GameManager.h"
#include "framework/pool/PoolManager.h"
#include "model/links/LinkObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

#include <string>

namespace game {

namespace {

// Rise of the recovery number per unit of the timing factor, in seconds.
constexpr float kRecoverNumSecondsPerFactor = 0.4f;

}  // namespace

void GameManager::ShowHpRecoverEffect(engine::Transform* trans, int hp, float factor) {
    if (!trans) {
        const engine::GameObject* plane = GameObjectOf(mPlayer_.get());
        trans = plane ? plane->transform() : nullptr;
    }
    PoolManager* pool = PoolManager::GetInstance();
    if (!trans || !pool) return;
    const engine::Vector3 at = trans->position();
    if (engine::GameObject* proto = GetProtoTypeObject("HpRecoverParticle"))
        if (engine::GameObject* fx = pool->GetPoolObject(engine::Ref<engine::GameObject>(proto), true))
            fx->transform()->SetPosition(at);
    if (hp < 1) return;
    engine::GameObject* proto = GetProtoTypeObject("HpRecoverNum");
    engine::GameObject* num = proto ? pool->GetPoolObject(engine::Ref<engine::GameObject>(proto), true) : nullptr;
    if (!num) return;
    num->transform()->SetPosition(at);
    if (auto* label = num->GetComponentInChildren<engine::Text>()) label->SetText("+" + std::to_string(hp));
    engine::TransformTweens::MoveY(num->transform(), 0.3f, kRecoverNumSecondsPerFactor * factor)
        .SetRelative()
        .OnComplete([num = engine::Ref<engine::GameObject>(num)] {
            if (PoolManager* p = PoolManager::GetInstance()) p->StoreObject(num);
        });
}

}  // namespace game
