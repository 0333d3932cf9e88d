// Loop-map assets: any bytes read as a packaged looping map, built into a map system and scrolled for a few
// seconds, with a spliced clip and a rebuild; and as a scrolling-map clip with its spawns. A damaged asset
// builds what it can, never a crash or a hang.
// seeds: res/LoopMaps/*.json res/LoopMaps/Generate/*.json res/ScrollMaps/*.prefab.json
#include "battle/scenery/LoopMapSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/tween/Ease.h"
#include "tests/support/FuzzResRoot.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    testsupport::WriteFuzzResource(data, size, "Map.json");
    testsupport::WriteFuzzResource(data, size, "Clip.prefab.json");
    engine::Runtime::Reset();
    engine::Application::SetIsPlaying(true);
    engine::GameObject* go = engine::GameObject::Create("LoopMapSystem");
    auto* map = go->AddComponent<game::LoopMapSystem>();
    if (map->SetLoopMapDataAsset(engine::Resources::Load("Map").get())) {
        map->Refresh(nullptr);
        engine::Runtime::RunFrames(120, 1.0 / 60.0);
        map->SetSpeedChangeRate(500);
        engine::Runtime::RunFrames(10, 1.0 / 60.0);
        map->InsertMapClip(engine::Resources::Load<engine::GameObject>("LoopMaps/Clips/Clip0").get(), {0, 0, 0}, 0.5f,
                           engine::Ease::Linear);
        map->Refresh(go->transform());
        engine::Runtime::RunFrames(60, 1.0 / 60.0);
        map->AllClear();
    }
    if (engine::Ref<engine::GameObject> clip = engine::Resources::Load<engine::GameObject>("Clip")) {
        engine::Ref<engine::GameObject> made(engine::Object::Instantiate(clip));
        for (int i = 0; i < 30 && made; ++i) {
            made->transform()->SetPosition(made->transform()->position() + engine::Vector3{0, -1, 0});
            engine::Runtime::RunFrames(2, 1.0 / 60.0);
        }
    }
    engine::Runtime::Reset();
    return 0;
}
