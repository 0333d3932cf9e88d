// Graph assets from arbitrary bytes: reading, checking, binding and a few ticks must never crash.
// seeds: platform/graph/tests/*.cpp res/Bullets/Graphs/*.json
// dict: json
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/graph/BehaviourTreeOwner.h"
#include "platform/graph/FSMOwner.h"
#include "tests/support/FuzzResRoot.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    testsupport::WriteFuzzResource(data, size, "g.json");
    engine::Runtime::Reset();
    auto* g = engine::GameObject::Create("Fuzz");
    auto* fsm = g->AddComponent<engine::FSMOwner>();
    auto* tree = g->AddComponent<engine::BehaviourTreeOwner>();
    auto graph = engine::Resources::Load<engine::Graph>("g");
    fsm->SetGraph(graph);
    tree->SetGraph(graph);
    engine::Runtime::RunFrames(3);
    fsm->SendEvent("go");
    engine::Runtime::RunFrames(2);
    return 0;
}
