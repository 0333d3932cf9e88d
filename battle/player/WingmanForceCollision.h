#pragma once

#include "battle/player/WingmanBase.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

#include <vector>

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class AttackTrigger;
class BulletEmitterGroup;

// The ramming wingman: it leaves its place beside the plane to charge a random enemy within 10 units, returns,
// rests and searches again; while its body touches something it slows down.
class WingmanForceCollision : public WingmanBase {
public:
    enum class State { eSerchEnemy = 0, eFollowEnemy = 1, eBack = 2, eWait = 3 };

    engine::Ref<engine::Transform> mCurTrans_;
    engine::Ref<engine::Transform> mPlayerTrans_;
    State mState_ = State::eSerchEnemy;
    engine::Ref<engine::Transform> mTarget_;
    engine::Vector3 mNormal_;
    float mFollowChangeAngleRate_ = 1;
    float mMoveSpeed_ = 4;
    float mFollowTime_ = 4;
    float mTimer_ = 0;
    float mWaitTime_ = 2;
    float mSerchWaitTime_ = 0.5f;
    float mBackCheckValue_ = 0.5f;
    float mStaySlowRate_ = 0.5f;
    float mSerchWaitTimer_ = 0;
    float mEmitIntervalTimeEachWaveChangePercentValue_ = 1;
    engine::Ref<AttackTrigger> mAttackTriggerCom_;
    float mStayTimer_ = 0;
    engine::Ref<engine::Animator> mAnimator_;
    std::vector<engine::Ref<BulletEmitterGroup>> mBulletEmitterGroups_;

    void Init(Player* p, const engine::Vector3& o, float fr, float rr) override;
    void SetAttackValue(float v) override;
    void SetCritChanceValue(float v) override;
    void SetCritAttackChangeValue(float v) override;
    void ResetWingman() override;
    void SetPause(bool b) override;
    void SetEmitIntervalTimeEachWaveChangePercentValue(float p) override;

    // A random enemy within 10 units becomes the target; false when there is none.
    bool RefreshTarget();
    // Formation flight beside the plane, banking towards the side it drifts to.
    void DoFollowPlayer(float dt);

    static void Reflect(engine::TypeBuilder<WingmanForceCollision>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    // Turns towards `target` and moves; a zero direction keeps the heading.
    void SteerTowards(const engine::Vector3& target, float dt);
    template <class Fn>
    void ForEachGroup(Fn&& fn);
};

}  // namespace game
