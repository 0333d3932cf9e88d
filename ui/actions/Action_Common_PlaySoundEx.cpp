#include "ui/actions/Action_Common_PlaySoundEx.h"

#include "framework/sound/SoundManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Random.h"
#include "ui/actions/ActionKindRegistry.h"

namespace game {

engine::TweenHandle Action_Common_PlaySoundEx::GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parent) {
    if (!obj || !parent) return {};
    PlaceCallback(
        *parent,
        [byPath = mUsePathPlay_, paths = clipPathes, list = clips, scaled = mEffectByTimeScale_] {
            int count = static_cast<int>(byPath ? paths.size() : list.size());
            SoundManager* sound = SoundManager::GetInstance();
            if (count == 0 || !sound) return;
            auto index = static_cast<std::size_t>(engine::Random::Range(0, count));
            if (byPath)
                sound->PlaySoundFromResources(paths[index], scaled);
            else
                sound->PlaySound(list[index], scaled);
        },
        true);
    return {};
}

void Action_Common_PlaySoundEx::UsePathPlayChanged() {
    if (mUsePathPlay_)
        clips.clear();
    else
        clipPathes.clear();
}

std::unique_ptr<ActionBase> Action_Common_PlaySoundEx::Clone() const {
    auto copy = std::make_unique<Action_Common_PlaySoundEx>();
    copy->CopyBaseFrom(*this);
    copy->mUsePathPlay_ = mUsePathPlay_;
    copy->clipPathes = clipPathes;
    copy->clips = clips;
    return copy;
}

void Action_Common_PlaySoundEx::Reflect(engine::TypeBuilder<Action_Common_PlaySoundEx>& t) {
    ReflectBase(t);
    t.Field("mUsePathPlay_", &Action_Common_PlaySoundEx::mUsePathPlay_);
    t.Field("clipPathes", &Action_Common_PlaySoundEx::clipPathes);
    t.Field("clips", &Action_Common_PlaySoundEx::clips);
    t.Field("mEffectByTimeScale_", &Action_Common_PlaySoundEx::mEffectByTimeScale_);
}

GAME_REGISTER_ACTION_KIND(Action_Common_PlaySoundEx);

}  // namespace game
