// Timeline assets from arbitrary bytes: reading, the load-time check, building a director's graph
// and playing it through every wrap mode must never crash.
#include "platform/anim/PlayableDirector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "tests/support/FuzzResRoot.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    testsupport::WriteFuzzResource(data, size, "t.json");
    engine::Runtime::Reset();
    auto asset = engine::Resources::Load<engine::TimelineAsset>("t");
    auto* g = engine::GameObject::Create("Fuzz");
    auto* d = g->AddComponent<engine::PlayableDirector>();
    d->SetPlayableAsset(asset);
    for (const auto& output : d->outputs()) d->SetGenericBinding(output.sourceObject, g);
    for (auto wrap :
         {engine::PlayableDirector::DirectorWrapMode::Loop, engine::PlayableDirector::DirectorWrapMode::Hold,
          engine::PlayableDirector::DirectorWrapMode::None}) {
        d->extrapolationMode = wrap;
        d->Play();
        engine::Runtime::RunFrames(4, 0.3);
        d->SetTime(0.5);
        d->Evaluate();
        d->Stop();
    }
    return 0;
}
