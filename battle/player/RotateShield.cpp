/*
 * Plays the opening once in Awake and turns the root in Update. The turn does not wait for the 0.8
 * second tweens, so the root already rotates while it grows.
 */
#include "battle/player/RotateShield.h"

#include "platform/engine/Time.h"
#include "platform/tween/TransformTweens.h"

namespace game {

void RotateShield::Reflect(engine::TypeBuilder<RotateShield>& t) {
    t.Field("mRootNode_", &RotateShield::mRootNode_);
    t.Field("mShield1_", &RotateShield::mShield1_);
    t.Field("mShield2_", &RotateShield::mShield2_);
    t.Field("mRotateSpeed_", &RotateShield::mRotateSpeed_);
}

void RotateShield::Awake() {
    // Starts a shield at the centre and slides it out along y; opposite signs put the two on
    // opposite sides.
    const auto spread = [](engine::Transform* s, float y) {
        if (!s) return;
        s->SetLocalPosition(engine::Vector3::zero());
        engine::TransformTweens::LocalMove(s, engine::Vector3(0, y, -0.1f), 0.8f);
    };
    spread(mShield1_.get(), 0.32f);
    spread(mShield2_.get(), -0.32f);
    if (engine::Transform* root = mRootNode_.get()) {
        root->SetLocalScale(engine::Vector3::zero());
        engine::TransformTweens::Scale(root, 1.0f, 0.8f);
    }
}

void RotateShield::Update() {
    // Scaled by frame time: at speed 90, a 0.02 second frame turns 1.8 degrees.
    if (engine::Transform* root = mRootNode_.get())
        root->Rotate(engine::Vector3(0, 0, -1), mRotateSpeed_ * static_cast<float>(engine::Time::deltaTime()));
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::RotateShield)
