// Graph assets from arbitrary bytes: reading, checking, binding and a few ticks must never crash.
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/graph/BehaviourTreeOwner.h"
#include "platform/graph/FSMOwner.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

const std::filesystem::path& Root() {
    static const std::filesystem::path root = [] {
        auto dir = std::filesystem::temp_directory_path() / ("graph_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        engine::Log::SetConsole(false);
        engine::Resources::SetRoot(dir.string());
        return dir;
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& root = Root();
    std::ofstream(root / "g.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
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
