// Behaviour graphs over the bullet tasks: any bytes read as a graph and run for a few frames on an emitter, on a
// group of two emitters and on a seeker with a target in reach. A damaged graph never runs; a sound one with odd
// values (indices, layers, buffer sizes, times) never crashes or hangs.
// seeds: res/Bullets/Graphs/*.json bullets/tasks/tests/*.cpp
// dict: json
#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterAsset.h"
#include "bullets/BulletEmitterGroup.h"
#include "bullets/BulletEmitterGroupAsset.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/graph/BehaviourTreeOwner.h"
#include "platform/graph/FSMOwner.h"
#include "platform/physics/CircleCollider2D.h"
#include "tests/support/FuzzResRoot.h"

#include <cstddef>
#include <cstdint>

namespace {

void Own(engine::GameObject* g, const engine::Ref<engine::Graph>& graph) {
    g->AddComponent<engine::FSMOwner>()->SetGraph(graph);
    g->AddComponent<engine::BehaviourTreeOwner>()->SetGraph(graph);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    testsupport::WriteFuzzResource(data, size, "FuzzGraph.json");
    engine::Runtime::Reset();
    engine::Application::SetIsPlaying(true);
    const auto graph = engine::Resources::Load<engine::Graph>("FuzzGraph");
    if (graph) {
        engine::GameObject* e = engine::GameObject::Create("Emitter");
        e->AddComponent<game::BulletEmitter>()->SetBulletEmitterAsset_(
            engine::Resources::Load<game::BulletEmitterAsset>("Bullets/Emitters/EnemyAimedFan").get());
        Own(e, graph);

        engine::GameObject* g = engine::GameObject::Create("Group");
        auto* group = g->AddComponent<game::BulletEmitterGroup>();
        group->mBulletEmitterGroupAsset_ =
            engine::Resources::Load<game::BulletEmitterGroupAsset>("Bullets/Groups/EnemyFanGroup");
        group->CreateBulletEmitterFromBulletEmitterGroupAsset();
        Own(g, graph);

        engine::GameObject* target = engine::GameObject::Create("Target");
        target->SetLayer(10);
        target->transform()->SetPosition({1, 2, 0});
        target->AddComponent<engine::CircleCollider2D>();
        Own(engine::GameObject::Create("Seeker"), graph);

        engine::Runtime::RunFrames(30, 1.0 / 60.0);
        for (auto* owner : engine::Object::FindObjectsOfType<engine::GraphOwner>()) owner->SendEvent("done");
        engine::Runtime::RunFrames(30, 1.0 / 60.0);
    }
    engine::Runtime::Reset();
    return 0;
}
