// Skeleton data assets from arbitrary bytes: reading, the load-time check and playing every
// animation must never crash.
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonDataAsset.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "tests/support/FuzzResRoot.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    testsupport::WriteFuzzResource(data, size, "s.json");
    engine::Runtime::Reset();
    auto asset = engine::Resources::Load<engine::SkeletonDataAsset>("s");
    if (!asset) return 0;
    engine::AnimationState state(asset);
    int track = 0;
    for (const auto& a : asset->animations) {
        state.SetAnimation(track % 3, a.name, track % 2 == 0);
        state.AddAnimation(track % 3, a.name, false, -0.5f);
        ++track;
    }
    for (int i = 0; i < 8; ++i) state.Update(0.25);
    return 0;
}
