/*
 * Start sets the wrap mode and Update plays the clip, each looking the animation up for itself, so
 * an object without one does nothing.
 */
#include "battle/enemies/AnimationTest.h"

#include "platform/anim/Animation.h"
#include "platform/engine/Input.h"

namespace game {

void AnimationTest::Start() {
    if (auto* animation = GetComponent<engine::Animation>()) animation->wrapMode = engine::Animation::WrapMode::Once;
}

void AnimationTest::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Space)) return;
    if (auto* animation = GetComponent<engine::Animation>())
        animation->Play("Attack", engine::Animation::PlayMode::StopAll);
}

ENGINE_REGISTER_TYPE(AnimationTest)

}  // namespace game
