/*
 * Turns physics contacts of an attacking collider into hits: the engine callbacks look up the
 * relay on the other collider, the contact handlers pass it to HitThrough, which strikes with
 * mTarget_ as the attacker and restarts the one interval timer that Update counts down.
 */
#include "bullets/AttackTrigger.h"

#include "bullets/BeAttackTrigger.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"

namespace game {

bool AttackTrigger::HitThrough(BeAttackTrigger* relay) {
    // A refused contact leaves the timer as it was. Callers check mTarget_ beforehand.
    if (!relay || relay->IsIgnoreTriggerEffect()) return false;
    mTriggerIntervalTimer_ = mTriggerIntervalTime_;
    relay->BeAttack(mTarget_.get());
    return true;
}

void AttackTrigger::ContactStart(engine::Collider2D* other, BeAttackTrigger* relay) {
    if (!mTarget_) return;
    if (!HitThrough(relay)) return;
    if (mOnTriggerEnter_) mOnTriggerEnter_(other);
}

void AttackTrigger::ContactStay(engine::Collider2D* other, BeAttackTrigger* relay) {
    // With an interval of 1 and frames of 0.25, stay hits resume after four updates. ContactStart
    // skips the timer test, so a new touch hits at once.
    if (mTriggerIntervalTimer_ > 0 || !mTarget_) return;
    if (!HitThrough(relay)) return;
    if (mOnTriggerStay_) mOnTriggerStay_(other);
}

void AttackTrigger::ContactEnd(engine::Collider2D* other, BeAttackTrigger* relay) {
    // Unlike in the hitting paths, a collider without a relay still reaches the callback here.
    if (relay && relay->IsIgnoreTriggerEffect()) return;
    if (mOnTriggerExit_) mOnTriggerExit_(other);
}

namespace {
BeAttackTrigger* RelayOf(engine::Collider2D* c) {
    return c ? c->GetComponent<BeAttackTrigger>() : nullptr;
}
}  // namespace

void AttackTrigger::OnTriggerEnter2D(engine::Collider2D* other) {
    ContactStart(other, RelayOf(other));
}
void AttackTrigger::OnTriggerStay2D(engine::Collider2D* other) {
    ContactStay(other, RelayOf(other));
}
void AttackTrigger::OnTriggerExit2D(engine::Collider2D* other) {
    ContactEnd(other, RelayOf(other));
}

void AttackTrigger::Update() {
    if (mTriggerIntervalTimer_ > 0) mTriggerIntervalTimer_ -= static_cast<float>(engine::Time::deltaTime());
}

ENGINE_REGISTER_TYPE(AttackTrigger)

}  // namespace game
