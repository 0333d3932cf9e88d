/*
 * Plays one clip from a callback placed in the parent sequence.
 */
#include "ui/actions/Action_Common_PlaySound.h"

#include "framework/sound/SoundManager.h"
#include "platform/audio/AudioClip.h"

namespace game {

engine::TweenHandle Action_Common_PlaySound::GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parent) {
    if (!obj || !parent) return {};
    PlaceCallback(
        *parent,
        [c = clip] {
            // The manager is fetched when the callback fires, not while linking, so a sequence can
            // be built before it exists; with none, the step is silent.
            if (SoundManager* sound = SoundManager::GetInstance()) sound->PlaySound(c, true);
        },
        true);
    return {};
}

void Action_Common_PlaySound::Reflect(engine::TypeBuilder<Action_Common_PlaySound>& t) {
    ReflectBase(t);
    t.Field("clip", &Action_Common_PlaySound::clip);
}

ENGINE_REGISTER_RECORD(ActionBase, Action_Common_PlaySound)

}  // namespace game
