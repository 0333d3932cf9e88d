#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

namespace game {

// Puts its object back to a fixed position, rotation and scale when its renderer becomes visible or
// invisible, and can restart its tween animation when it becomes visible.
class BecameStateChangeResetor : public engine::Behaviour {
public:
    bool mIsResetBecameInvisible_ = false;
    bool mIsResetBecameVisible_ = false;
    bool mIsResetPosition_ = false;
    bool mUseWorldPosition_ = false;
    engine::Vector3 mResetPositionValue_;
    bool mIsResetRotation_ = false;
    bool mUseWorldRotation_ = false;
    engine::Vector3 mResetRotationValue_;
    bool mIsResetScale_ = false;
    engine::Vector3 mResetScaleValue_ = engine::Vector3::one();
    bool mIsRePlayFluxoAni_ = false;

    static void Reflect(engine::TypeBuilder<BecameStateChangeResetor>& t);

protected:
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

private:
    void ResetTransform();
};

}  // namespace game
