// Wave templates: any bytes read as a wave's object tree, instantiated the way the controller makes a wave, run
// through its start, the deaths of its members, a forced end and the clear routine. Whatever the stored
// counts and lists hold, the wave must clear or stay open without a crash or an out-of-range read.
// seeds: res/Waves/*.json battle/enemies/tests/*.cpp
// dict: json

#include "battle/enemies/WaveController.h"
#include "bullets/AttackerAndAttackable.h"
#include "controller/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Template.h"
#include "tests/support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Runtime::Reset();
    game::GameManager* gm = game::GameManager::GetInstance();
    engine::GameObject* prefab = engine::Template::FromText(testsupport::FuzzText(data, size), "fuzz.json");
    if (!prefab || !gm) return 0;
    engine::GameObject* go = engine::Object::Instantiate(prefab);
    engine::Ref<game::WaveController> wave(go ? go->GetComponent<game::WaveController>() : nullptr);
    if (!wave) return 0;
    gm->mCurrentWaveController_ = wave.get();
    engine::Runtime::RunFrames(1, 1.0 / 60.0);
    if (!wave) return 0;
    // Every listed member dies once, twice for the first, then the wave is forced to its end.
    std::vector<engine::Ref<game::AttackerAndAttackable>> members = wave->mEnemiesList_;
    if (!members.empty()) members.push_back(members.front());
    for (const auto& m : members) {
        if (m) m->OnDead.Invoke(m->gameObject());
    }
    if (wave) wave->DoForceEndWaveLogic();
    engine::Runtime::RunFrames(120, 1.0 / 60.0);
    FUZZ_CHECK(!wave || wave->mIsWaveFinshLogicCalled_ || !wave->isActiveAndEnabled());
    return 0;
}
