#pragma once

#include "controller/links/IDefendObjectController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {
class Collider2D;
}  // namespace engine

namespace game {

class DefendEnemyCollider;
class DefendPlayerCollider;

// The barrier of the defend mode: an enemy that touches it dies and pushes it down, it creeps back up over
// time while the controller lets it, and touching it hurts the player.
class DefendObjectController : public engine::Behaviour, public IDefendObjectController {
public:
    float mYMaxValue_ = 0;
    float mYMinValue_ = 0;
    float mBeAttackYChangeValue_ = -0.1f;
    float mRestoreYChangeValue_ = 0.01f;
    float mRestoreTime_ = 0.1f;
    float mPlayerHpChangeRate_ = 0.05f;
    float mPlayerHpChangeValue_ = 10;
    bool mEnableShakeRotation_ = true;
    engine::Ref<DefendEnemyCollider> mDefendEnemyCollider_;
    engine::Ref<DefendPlayerCollider> mDefendPlayerCollider_;
    engine::Ref<engine::Transform> mCurTrans_;
    float mTimer_ = 0;

    // `value` 0..1 from the lowest to the home height; over `seconds`, or at once for 0.
    void SetPos(float value, float seconds) override;
    // The editor's reset: at (0, home height, 0), unturned.
    void Reset();
    void OnEnemyEnter(engine::Collider2D* other);
    void OnPlayerStay(engine::Collider2D* other);

    static void Reflect(engine::TypeBuilder<DefendObjectController>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void SetHeight(float y);
    void Shake();
};

}  // namespace game
