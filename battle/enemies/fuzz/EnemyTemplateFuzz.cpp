// Enemy templates: any bytes read as a packaged enemy template, instantiated and run for a few seconds of
// battle with hits on it. A damaged template makes what it can, never a crash or a hang.
// seeds: res/Enemies/Templates/*.prefab.json
#include "battle/enemies/Enemy.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "tests/support/FuzzResRoot.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    testsupport::WriteFuzzResource(data, size, "Enemy.prefab.json");
    engine::Runtime::Reset();
    engine::Application::SetIsPlaying(true);
    if (engine::Ref<engine::GameObject> prefab = engine::Resources::Load<engine::GameObject>("Enemy")) {
        engine::Ref<engine::GameObject> made(engine::Object::Instantiate(prefab));
        engine::Runtime::RunFrames(30, 1.0 / 60.0);
        if (made)
            for (game::Enemy* e : made->GetComponentsInChildren<game::Enemy>(true)) {
                e->ChangeHp(-e->GetMaxHp() / 2, game::AttackerAndAttackable::HpChangeTag::eNone);
                e->ChangeHp(-e->GetMaxHp(), game::AttackerAndAttackable::HpChangeTag::eNone);
            }
        engine::Runtime::RunFrames(360, 1.0 / 60.0);
    }
    engine::Runtime::Reset();
    return 0;
}
