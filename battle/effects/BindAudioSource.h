#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// Makes the audio tracks of every timeline under its object play through one audio player, by default the
// game's sound-effect player, so cut-scene sounds follow the game's sound settings. Binds once, when it is
// created: a timeline added later keeps its own bindings.
class BindAudioSource : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> mBindSource_;

    static void Reflect(engine::TypeBuilder<BindAudioSource>& t);

protected:
    void Awake() override;
};

}  // namespace game
