// Animator state tables and clips from arbitrary bytes: reading, the load-time checks and a few
// evaluations (plays, cross-fades, events) must never crash.
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "tests/support/FuzzResRoot.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The same bytes serve as the table and as the clip its states may name ({"$asset": "c"}).
    testsupport::WriteFuzzResource(data, size, "c.json");
    engine::Runtime::Reset();
    engine::Resources::Load<engine::AnimationClip>("c");
    auto controller = engine::Resources::Load<engine::RuntimeAnimatorController>("c");
    auto* animator = engine::GameObject::Create("Fuzz")->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    engine::Runtime::RunFrames(2);
    if (controller)
        for (const auto& layer : controller->layers)
            for (const auto& state : layer.states) {
                animator->CrossFade(state.name, 0.5f);
                engine::Runtime::RunFrames(2);
                animator->Play(state.name, -1, 0.5f);
                engine::Runtime::RunFrames(1);
            }
    return 0;
}
