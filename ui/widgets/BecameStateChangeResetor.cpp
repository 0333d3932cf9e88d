/*
 * Restores chosen parts of an object's transform when the engine reports that it became visible or
 * invisible. The two callbacks have separate switches but share ResetTransform, and position,
 * rotation and scale are each applied only when enabled. Becoming visible can also restart a tween
 * on the same object, after the reset.
 */
#include "ui/widgets/BecameStateChangeResetor.h"

#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenAnimation.h"

namespace game {

void BecameStateChangeResetor::OnBecameVisible() {
    // This switch also governs the animation: with it off, mIsRePlayFluxoAni_ has no effect.
    if (!mIsResetBecameVisible_) return;
    // The reset comes before the restart, so the tween begins on an object already put back.
    ResetTransform();
    if (mIsRePlayFluxoAni_)
        if (auto* animation = GetComponent<engine::TweenAnimation>()) animation->Restart();
}

void BecameStateChangeResetor::OnBecameInvisible() {
    if (mIsResetBecameInvisible_) ResetTransform();
}

void BecameStateChangeResetor::ResetTransform() {
    engine::Transform* t = transform();
    if (mIsResetPosition_) {
        // The same numbers mean different places in the two spaces: under an unrotated, unscaled
        // parent at x = 10, a value of x = 2 lands at world 2 or world 12.
        if (mUseWorldPosition_)
            t->SetPosition(mResetPositionValue_);
        else
            t->SetLocalPosition(mResetPositionValue_);
    }
    if (mIsResetRotation_) {
        // The stored rotation is three Euler angles and must become a quaternion before it is
        // applied.
        const engine::Quaternion q = engine::Quaternion::Euler(mResetRotationValue_);
        if (mUseWorldRotation_)
            t->SetRotation(q);
        else
            t->SetLocalRotation(q);
    }
    // Scale has no world option; it is always relative to the parent.
    if (mIsResetScale_) t->SetLocalScale(mResetScaleValue_);
}

void BecameStateChangeResetor::Reflect(engine::TypeBuilder<BecameStateChangeResetor>& t) {
    t.Field("mIsResetBecameInvisible_", &BecameStateChangeResetor::mIsResetBecameInvisible_);
    t.Field("mIsResetBecameVisible_", &BecameStateChangeResetor::mIsResetBecameVisible_);
    t.Field("mIsResetPosition_", &BecameStateChangeResetor::mIsResetPosition_);
    t.Field("mUseWorldPosition_", &BecameStateChangeResetor::mUseWorldPosition_);
    t.Field("mResetPositionValue_", &BecameStateChangeResetor::mResetPositionValue_);
    t.Field("mIsResetRotation_", &BecameStateChangeResetor::mIsResetRotation_);
    t.Field("mUseWorldRotation_", &BecameStateChangeResetor::mUseWorldRotation_);
    t.Field("mResetRotationValue_", &BecameStateChangeResetor::mResetRotationValue_);
    t.Field("mIsResetScale_", &BecameStateChangeResetor::mIsResetScale_);
    t.Field("mResetScaleValue_", &BecameStateChangeResetor::mResetScaleValue_);
    t.Field("mIsRePlayFluxoAni_", &BecameStateChangeResetor::mIsRePlayFluxoAni_);
}

ENGINE_REGISTER_TYPE(BecameStateChangeResetor);

}  // namespace game
