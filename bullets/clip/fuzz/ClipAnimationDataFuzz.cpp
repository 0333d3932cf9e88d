// Clip files from arbitrary bytes: the parse either refuses them or yields a clip that every action of a
// player can show, looping, once and held, own playback and override, without a crash.
#include "bullets/clip/ClipAnimation.h"
#include "bullets/clip/ClipAnimationDataAsset.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture2D.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A static initialiser runs once per process, so the console is silenced at the first input
    // only.
    static const bool quiet = (engine::Log::SetConsole(false), true);
    (void)quiet;
    // Each input starts from a reset runtime, so that a failure can be reproduced from its own
    // bytes.
    engine::Runtime::Reset();
    auto* asset = engine::DataAsset::CreateInstance<game::ClipAnimationDataAsset>();
    asset->ClipAnimationBin_ =
        engine::Object::New<engine::TextAsset>(std::string(reinterpret_cast<const char*>(data), size));
    // Slots 0 to 2 get a material; for a higher texture index SourceMaterial answers null, so that
    // path is exercised too.
    for (int slot = 0; slot < 3; ++slot) {
        auto* m = engine::Object::New<engine::Material>();
        m->SetMainTexture(engine::Object::New<engine::Texture2D>(64, 32));
        asset->SourceMaterialList_.emplace_back(m);
    }
    auto* clip = engine::GameObject::Create("Fuzz")->AddComponent<game::ClipAnimation>();
    clip->SetClipAnimationDataAsset_(asset);
    const auto* parsed = clip->GetClipAnimationData();
    // A refused file still gets a count of 1, so the loop also drives a player that has no clip.
    const int actions = parsed ? parsed->GetActionCount() : 1;
    // Goes one index past each end: three actions give -1, 0, 1, 2 and 3. The cap of 64 bounds the
    // time one input can take.
    for (int a = -1; a <= actions && a < 64; ++a) {
        for (auto type : {game::ClipAnimation::PlayType::eCircle, game::ClipAnimation::PlayType::eNotCircle,
                          game::ClipAnimation::PlayType::eHold}) {
            clip->PlayAction(a, type, false);
            engine::Runtime::RunFrames(3);
            // The override is set over running playback and removed before the next type, so both
            // the takeover and the return are exercised for each pair.
            clip->SetOverrideActionData(a, 7, type);
            engine::Runtime::RunFrames(1);
            clip->DisableOverrideActionData();
        }
    }
    return 0;
}
