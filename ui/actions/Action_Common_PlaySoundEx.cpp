/*
 * Plays one entry drawn at random from a list, given either as resource paths or as clip
 * references. The mode flag decides which list is read, and both lists are copied into the
 * callback at link time.
 */
#include "ui/actions/Action_Common_PlaySoundEx.h"

#include "framework/sound/SoundManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Random.h"

namespace game {

engine::TweenHandle Action_Common_PlaySoundEx::GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parent) {
    if (!obj || !parent) return {};
    PlaceCallback(
        *parent,
        [byPath = mUsePathPlay_, paths = clipPathes, list = clips, scaled = mEffectByTimeScale_] {
            int count = static_cast<int>(byPath ? paths.size() : list.size());
            SoundManager* sound = SoundManager::GetInstance();
            if (count == 0 || !sound) return;
            // Drawn when the callback fires, so a replay can pick another entry; with a count of 3
            // the index is expected to be 0, 1 or 2.
            auto index = static_cast<std::size_t>(engine::Random::Range(0, count));
            if (byPath)
                sound->PlaySoundFromResources(paths[index], scaled);
            else
                sound->PlaySound(list[index], scaled);
        },
        true);
    return {};
}

// Call after changing the flag: the entries of the list no longer read are gone, and switching
// back does not restore them.
void Action_Common_PlaySoundEx::UsePathPlayChanged() {
    if (mUsePathPlay_)
        clips.clear();
    else
        clipPathes.clear();
}

void Action_Common_PlaySoundEx::Reflect(engine::TypeBuilder<Action_Common_PlaySoundEx>& t) {
    ReflectBase(t);
    t.Field("mUsePathPlay_", &Action_Common_PlaySoundEx::mUsePathPlay_);
    t.Field("clipPathes", &Action_Common_PlaySoundEx::clipPathes);
    t.Field("clips", &Action_Common_PlaySoundEx::clips);
    t.Field("mEffectByTimeScale_", &Action_Common_PlaySoundEx::mEffectByTimeScale_, engine::OnClone::KeepDefault);
}

ENGINE_REGISTER_RECORD(ActionBase, Action_Common_PlaySoundEx)

}  // namespace game
