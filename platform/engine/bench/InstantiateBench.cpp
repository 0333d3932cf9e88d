/*
 * Times two steps for the same 50-node template: cloning a prefab that is already loaded, and
 * building the prefab from its JSON. Both benchmarks start from a reset runtime with console
 * logging off, and both destroy each result while the clock is paused, so tear-down is not counted
 * and objects do not pile up between iterations. The component registered here gives every node
 * fields to fill and a reference to resolve.
 */
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine::bench {

// A component with fields of the common kinds, one of them pointing into the tree.
class BenchPart : public Behaviour {
public:
    int hp = 1;
    float speed = 0;
    std::string label;
    std::vector<Vector3> path;
    Ref<BenchPart> next;
    // These names are the JSON keys that FiftyNodeTemplate writes, so a rename has to be made in
    // both places.
    static void Reflect(TypeBuilder<BenchPart>& t) {
        t.Field("hp", &BenchPart::hp)
            .Field("speed", &BenchPart::speed)
            .Field("label", &BenchPart::label)
            .Field("path", &BenchPart::path)
            .Field("next", &BenchPart::next);
    }
};

}  // namespace engine::bench

ENGINE_REGISTER_TYPE(engine::bench::BenchPart)

namespace {

using namespace engine;

// A root with 7 branches of 7 nodes each: 50 nodes, each part pointing at the
// root's part, as a boss template with its guns would.
nlohmann::json FiftyNodeTemplate() {
    auto node = [](const std::string& name) {
        return nlohmann::json{{"name", name},
                              {"transform", {{"position", {1, 2, 0}}}},
                              {"components",
                               {{{"$type", "BenchPart"},
                                 {"hp", 10},
                                 {"speed", 2.5},
                                 {"label", name},
                                 {"path", {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}},
                                 {"next", {{"$ref", ""}, {"$component", "BenchPart"}}}}}}};
    };
    nlohmann::json root = node("Boss");
    root["children"] = nlohmann::json::array();
    for (int b = 0; b < 7; ++b) {
        nlohmann::json branch = node("Branch" + std::to_string(b));
        // Each branch is a chain, not a fan: the branch node plus six parts, each the only child
        // of the one before. With the root that makes 1 + 7 * 7 = 50 nodes.
        nlohmann::json* tail = &branch;
        for (int d = 0; d < 6; ++d) {
            (*tail)["children"] = nlohmann::json::array({node("Part" + std::to_string(d))});
            // The pointer stays valid because the array it points into is not grown again; the
            // next pass only adds a key inside the element.
            tail = &(*tail)["children"][0];
        }
        root["children"].push_back(std::move(branch));
    }
    return root;
}

void BM_Instantiate50NodeTemplate(benchmark::State& state) {
    Log::SetConsole(false);
    Runtime::Reset();
    // Loaded once, ahead of the loop, so that only Instantiate is timed.
    GameObject* prefab = Template::LoadPrefab(FiftyNodeTemplate(), "bench.json");
    for (auto _ : state) {
        GameObject* clone = Object::Instantiate(prefab);
        benchmark::DoNotOptimize(clone);
        state.PauseTiming();
        Object::DestroyImmediate(clone);
        state.ResumeTiming();
    }
    // Counts nodes, not clones, so the reported rate is nodes per second.
    state.SetItemsProcessed(state.iterations() * 50);
    Runtime::Reset();
}
BENCHMARK(BM_Instantiate50NodeTemplate)->Unit(benchmark::kMicrosecond);

void BM_Load50NodeTemplate(benchmark::State& state) {
    Log::SetConsole(false);
    Runtime::Reset();
    // Built once and reused, which keeps the cost of composing the JSON out of the timing.
    const nlohmann::json doc = FiftyNodeTemplate();
    for (auto _ : state) {
        GameObject* prefab = Template::LoadPrefab(doc, "bench.json");
        benchmark::DoNotOptimize(prefab);
        state.PauseTiming();
        Object::DestroyImmediate(prefab);
        state.ResumeTiming();
    }
    Runtime::Reset();
}
BENCHMARK(BM_Load50NodeTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
