#pragma once

#include "battle/IBattleAI.h"
#include "bullets/AttackerAndAttackable.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace game {

// Elemental effect kinds an attacker's creators inflict on the bodies it hits.
enum class BufType : std::int32_t {
    eNone = 0,
    eFire = 1,
    eIce = 2,
    eElectric = 3,
    ePoison = 4,
    eZoneDamage = 5,
    ePoison2 = 6,
    eFireFromEquip = 7,
    eIceFromEquip = 8,
    eElectricFromEquip = 9,
    ePoisonFromEquip = 10,
};

// The base of every battle body that takes hits and can die (the fighter, enemies, bosses). It resolves one
// incoming hit by the battle's one damage rule, ticks and shows elemental effects, keeps the timed and the
// switched ignore-hits states (which also switch the body's colliders), and raises the death event, at once or
// after a delay.
class BattleObject : public AttackerAndAttackable {
public:
    BattleObject();
    ~BattleObject() override;

    // ---- overrides of the attacker contract ----
    void SetDead(bool dead) override;
    void BufEffectFromCreator(AttackerAndAttackable* data) override;
    void AddBufEffectorByType(std::int32_t type, const BufEffector& be) override;
    void RemoveBufEffectorByType(std::int32_t type) override;
    // Resolves one hit by `data` on this body.
    void DoBeAttackLogic(AttackerAndAttackable* data) override;

    // ---- own operations, in slot order ----
    // The creation step: effect anchors, the field-laser lock point and the collider cache. Subclasses call it
    // from theirs.
    void Awake() override;
    virtual void SetIgnoreAttackLogic(bool ignore, bool effectColliderWhenIgnore);
    // Empty here; subclasses add their death work.
    virtual void DoWhenDeadLogic() {}
    virtual void DoCheckHpLogic();
    virtual void DoBufLogic(float dt);
    virtual void ShowHpReduceText(int v);
    virtual void ShowCirtHpReduceText(int v);
    virtual void ShowDodgeText(const std::string& text);
    virtual void ShowOneHitKillText(const std::string* text);
    // The hit points one burning tick of `be` takes (its attack, rounded up); the fighter applies its defence.
    virtual int BurnTickDamage(const BufEffector& be);

    // ---- non-virtual ----
    void SetIgnoreAttackTime(float t, bool colliderEnable);
    float GetIgnoreAttackTime() const { return mIgnoreAttackTimer_; }
    void DoIgnoreAttackTimerLogic(float dt);
    void UpdateAICollectBeAttackData(int v);
    void AddBuffEffectorFx(int buftype);
    void AddBuffEffectorHitFx(int bufType, engine::Transform* at);
    void InitFXPos();
    // Every cached collider on or off.
    void SetAllCollidersEnabled(bool enabled);

    // Looping effect name of a kind ("" for none); the hit effect appends "_Hit".
    static const std::string& BufFxName(int bufType);

    static void Reflect(engine::TypeBuilder<BattleObject>& t);

    // ---- fields, in declaration order ----
    std::vector<BufEffector> mBufEffectorTempUseList_;
    bool mIsDodgeOneAtkTime_ = false;
    std::map<int, std::vector<engine::Ref<engine::GameObject>>> mBufFxEffectObjects_;
    std::vector<engine::Ref<engine::Transform>> mFxPosTranforms_;
    engine::Ref<engine::Transform> mFiledLaserLockTransform_;
    bool mIgnoreAttackLogic_ = false;
    float mIgnoreAttackTimer_ = 0;
    bool mIsCanOneKill_ = true;
    float mDelayCallOnDeadTime_ = 0;
    std::vector<engine::Ref<engine::Collider2D>> mAllCollider2D_;
    engine::Ref<IBattleAI> mAiCom_;
    std::function<void()> IgnoreAttackFinished;

protected:
    void RaiseOnDead();
    void ReturnAllBufFx();

    // The delayed death event's wait.
    engine::Tween mDelayDeadTween_;
};

}  // namespace game
