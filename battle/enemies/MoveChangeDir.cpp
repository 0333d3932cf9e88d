/*
 * Turns an object toward its motion by comparing its position with the one kept from the previous
 * frame. FaceAlong holds the turning rule and is static, so other movers can use it with their own
 * direction.
 */
#include "battle/enemies/MoveChangeDir.h"

#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"

namespace game {

void MoveChangeDir::FaceAlong(engine::Transform& t, const engine::Vector3& d, float rate, float dt) {
    const engine::Vector3 n = d.normalized();
    if (n.x == 0 && n.y == 0) return;
    // The added 90 makes straight down the unrotated pose: (0, -1) gives -90 + 90 = 0, and (1, 0)
    // gives 90.
    const float wanted = engine::Mathf::Atan2(n.y, n.x) * engine::Mathf::Rad2Deg + 90;
    const engine::Vector3 e = t.eulerAngles();
    t.SetEulerAngles({e.x, e.y, engine::Mathf::LerpAngle(e.z, wanted, rate * dt)});
}

void MoveChangeDir::Start() {
    mCurTrans_ = transform();
}

void MoveChangeDir::Update() {
    const float dt = engine::Time::deltaTime();
    engine::Transform* t = mCurTrans_.get();
    // A frame without time leaves mLastPos_ alone, so movement made meanwhile counts in the next
    // timed frame.
    if (dt <= 0 || !t) return;
    const engine::Vector3 now = t->position();
    // A previous position exactly at the origin counts as none.
    const bool none = mLastPos_.x == 0 && mLastPos_.y == 0 && mLastPos_.z == 0;
    if (!none && !(mLastPos_.x == now.x && mLastPos_.y == now.y && mLastPos_.z == now.z))
        FaceAlong(*t, now - mLastPos_, mChangeRate_, dt);
    mLastPos_ = now;
}

void MoveChangeDir::Reflect(engine::TypeBuilder<MoveChangeDir>& t) {
    t.Field("mChangeRate_", &MoveChangeDir::mChangeRate_);
}

ENGINE_REGISTER_TYPE(MoveChangeDir)

}  // namespace game
