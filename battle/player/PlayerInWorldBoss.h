#pragma once

#include "battle/BattleObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

#include <vector>

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace game {

class ModelMaterialNode;
class Player;
class PlayerHpbar;

// One owned plane of a world-boss battle, flown beside the model-less carrier: its own hit points, HP bar, hit
// protection with its blink, dodge spin and death; the run ends when the last one dies.
class PlayerInWorldBoss : public BattleObject {
public:
    // The bar shows and the carrier's weapons resume this long after the plane is placed.
    static constexpr float kBarDelaySeconds = 8.2f;

    float mBeAttackProtectTimer_ = 0;
    bool mIsDodgeEffectRunning_ = false;
    engine::Ref<engine::Collider2D> mColliderCom_;
    engine::Ref<engine::GameObject> mPlaneModel_;
    float mBeAttackProtectTime_ = 1;
    float mBeAtkShakeDuration_ = 0.5f;
    engine::Vector3 mBeAtkShakePositionOffset_{0.07f, 0.07f, 0};
    float mBeAtkShakeRotationStrength_ = 0.7f;
    bool mShowBeAttackEffect_ = false;
    std::vector<engine::Ref<ModelMaterialNode>> mModelMaterialNodes_;
    engine::Ref<Player> mFather_;
    engine::Ref<PlayerHpbar> mExPlaneHpBar_;

    void InitWith(Player* p, int hp, engine::GameObject* exPlane);
    void DoBeAttackLogic(AttackerAndAttackable* attacker) override;
    void DoCheckHpLogic() override;
    void DoBeAttackProtectTimeLogic(float dt);

    static void Reflect(engine::TypeBuilder<PlayerInWorldBoss>& t);

protected:
    void Update() override;

private:
    void SetColor(float alpha);
    void ShowDeadEffect();
};

}  // namespace game
