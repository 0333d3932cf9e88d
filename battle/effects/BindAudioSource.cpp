/*
 * Collects the timelines below the object, settles on one audio source and binds it to their audio
 * outputs, all in Awake.
 */
#include "battle/effects/BindAudioSource.h"

#include "framework/sound/SoundManager.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/engine/GameObject.h"

#include <typeinfo>

namespace game {

void BindAudioSource::Awake() {
    const auto directors = GetComponentsInChildren<engine::PlayableDirector>(true);
    // A source already set on the component wins; the sound manager is asked only when there is
    // none.
    if (!mBindSource_)
        if (SoundManager* sound = SoundManager::GetInstance()) mBindSource_ = sound->SoundSource();
    engine::AudioSource* source = mBindSource_.get();
    if (!source) return;
    // An output without a target type is passed over before the dereference, and the typeid
    // comparison accepts exactly AudioSource.
    for (engine::PlayableDirector* director : directors)
        for (const engine::PlayableBinding& out : director->outputs())
            if (out.outputTargetType && *out.outputTargetType == typeid(engine::AudioSource))
                director->SetGenericBinding(out.sourceObject, source);
}

void BindAudioSource::Reflect(engine::TypeBuilder<BindAudioSource>& t) {
    t.Field("mBindSource_", &BindAudioSource::mBindSource_);
}

ENGINE_REGISTER_TYPE(BindAudioSource)

}  // namespace game
