// Cut-scene timelines: any bytes read as a packaged timeline with the battle's own tracks (custom events and
// time-machine jumps), played to its end, replayed and stepped past its markers. A damaged timeline plays what
// it can, never a crash or an endless hang.
// seeds: res/Timelines/*.json
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/SignalReceiver.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "tests/support/FuzzResRoot.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    testsupport::WriteFuzzResource(data, size, "Cutscene.json");
    engine::Runtime::Reset();
    engine::Application::SetIsPlaying(true);
    if (engine::Ref<engine::TimelineAsset> asset = engine::Resources::Load<engine::TimelineAsset>("Cutscene")) {
        engine::GameObject* go = engine::GameObject::Create("Cutscene");
        auto* receiver = go->AddComponent<engine::SignalReceiver>();
        receiver->AddReaction("HideBossBar", "TimelineCallbacks.ShowOrHideBossHp", "false",
                              engine::SignalReaction::ArgumentKind::Bool);
        auto* director = go->AddComponent<engine::PlayableDirector>();
        director->playOnAwake = false;
        director->SetPlayableAsset(asset);
        for (int run = 0; run < 2; ++run) {
            director->Play();
            // A time machine may loop for good: the run is bounded, not awaited.
            engine::Runtime::RunFrames(300, 1.0 / 30.0);
            director->Stop();
        }
    }
    engine::Runtime::Reset();
    return 0;
}
