#pragma once

#include "battle/enemies/LivingObjectSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

#include <map>
#include <vector>

namespace game {

class Enemy;
class GameManager;
class PoolManager;

// The aura of a promote-field enemy (kind 7): while the AI switches it on, the enemies of the wave inside its
// radius are healed, strengthened, protected or have their death held back. Its type, value, interval and
// radius come from table 39 through the enemy's row of table 16.
//
// Each field adds its own value to an enemy it strengthens or protects and takes back exactly that when the
// enemy leaves, so overlapping fields stack and unwind in any order; the enemy clamps the factor it applies.
class PromoteFileld : public engine::Behaviour {
public:
    enum class PromotionType { kHpRecovery = 0, kAtkUp = 1, kProtect = 2, KDelayDead = 3 };
    enum class EffectMode { kFirst = 0, kDuration = 1 };

    // The four model variants, by type.
    std::vector<engine::Ref<engine::GameObject>> mModelObjects_;
    engine::Ref<engine::GameObject> mFieldPrefab_;
    engine::Ref<engine::GameObject> mFieldObject_;
    PromotionType mType_ = PromotionType::kHpRecovery;
    EffectMode mMode_ = EffectMode::kFirst;
    float mEffectIntervalTime_ = 0;
    float mPromoteValue_ = 0;
    engine::Ref<Enemy> mOwner_;
    float mDelayDeadTime = 0;
    engine::Ref<engine::Transform> mTransform_;
    float mEffectIntervalTimer_ = 0;
    engine::Ref<GameManager> mGm_;
    engine::Ref<PoolManager> mPm_;
    float mRaduis2_ = 0;
    // Inside, by the enemy's object id.
    std::map<int, engine::Ref<Enemy>> mInRangeEnemiesSaver_;
    LivingObjectSet mInRangeEnemyObjectsSaver_;
    // What this field added to each enemy's attack or be-attack factor (by object id): taken back at leaving.
    std::map<int, float> mEnemyOriginValueDic_;
    std::map<int, engine::Ref<engine::GameObject>> mInRangeEnemyObjectDurationEffectSaver_;
    engine::Ref<engine::GameObject> mEffectDurationPrefab_;

    void InitWith(int EnemyDataIndex, Enemy* o);
    bool ActiveEffect() const { return mActiveEffect_; }
    void SetActiveEffect(bool v);

    void DoEnterFieldLogic(Enemy* enemy);
    void DoLeaveFieldLogic(Enemy* enemy);
    void EffectAction(Enemy* enemy);
    void UnEffectAction(Enemy* enemy);
    void EnemyDeadCallBack(engine::GameObject* obj);
    void StoreDurationEffectObject(engine::GameObject* obj);
    void ChangeColor(const engine::Color& c);
    // Not called by the game: apply with a loose "PromotionEffect" at the enemy, remove with the enemy's child
    // of that name, apply only.
    void InEffect(Enemy* enemy);
    void OutEffect(Enemy* enemy);
    void Effect(Enemy* enemy) { EffectAction(enemy); }

    static void Reflect(engine::TypeBuilder<PromoteFileld>& t);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::Transform* Centre() const;
    void LeaveAll();

    bool mActiveEffect_ = false;
    // One death subscription per enemy inside, by its object id.
    std::map<int, engine::Subscription> mDeathSubscriptions_;
};

}  // namespace game
