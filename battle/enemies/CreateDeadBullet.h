#pragma once

#include "bullets/BulletBaseAsset.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <memory>

namespace game {

class AttackerAndAttackable;

// Makes a bullet (or another attacker) fire one more bullet where it dies. A pooled bullet drops its death and
// reset handlers at every reset, so the component arms its death handler again at each reset, and its reset
// handler again at each death and each enable; each handler is held once (a new join replaces the last).
class CreateDeadBullet : public engine::Behaviour {
public:
    std::shared_ptr<BulletBaseAsset> mBulletAssert;
    // The spawned bullet may hit what its parent already hit.
    bool mIsAttackAttackedObject_ = false;
    engine::Ref<AttackerAndAttackable> mParentData_;

    void SetOnReset();
    void SetOnDead(engine::GameObject* obj);

    static void Reflect(engine::TypeBuilder<CreateDeadBullet>& t);

protected:
    void OnEnable() override;

private:
    void JoinReset();
    void JoinDead();

    engine::Subscription mResetJoin_;
    engine::Subscription mDeadJoin_;
};

}  // namespace game
