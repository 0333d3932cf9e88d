/*
 * Tracks which clip a component is playing and for how long. Enabling puts the component on a
 * shared list whose callback advances its time, and disabling takes it off and stops it, so time
 * runs only while it is enabled.
 */
#include "platform/anim/Animation.h"

#include "platform/anim/LiveList.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace engine {

ENGINE_REGISTER_ENUM_NAMES(Animation::WrapMode, {{"Default", Animation::WrapMode::Default},
                                                 {"Once", Animation::WrapMode::Once},
                                                 {"Loop", Animation::WrapMode::Loop}});

namespace {

LiveList<Animation>& Animations() {
    static LiveList<Animation> list("legacy animations", 15, [](Animation& a) { a.AutoUpdate(); });
    return list;
}

}  // namespace

void Animation::Reflect(TypeBuilder<Animation>& t) {
    t.Field("clips", &Animation::clips);
    t.Field("clip", &Animation::clip);
    t.Field("wrapMode", &Animation::wrapMode);
    t.Field("playAutomatically", &Animation::playAutomatically);
}

void Animation::OnEnable() {
    Animations().Add(this);
    if (playAutomatically && clip) Play();
}

void Animation::OnDisable() {
    Animations().Remove(this);
    Stop();
}

// The list is searched before the default clip, and null entries are skipped. With two clips of
// one name the first wins.
AnimationClip* Animation::Find(std::string_view name) const {
    for (const auto& c : clips)
        if (c && c->name() == name) return c.get();
    if (clip && clip->name() == name) return clip.get();
    return nullptr;
}

bool Animation::Play(std::string_view name, PlayMode) {
    AnimationClip* c = Find(name);
    // An unknown name leaves the clip that is already playing untouched.
    if (!c) {
        Log::Warningf("Animation on {}: no clip \"{}\"", gameObject()->name(), name);
        return false;
    }
    playing_ = c;
    playingRef_ = c;
    time_ = 0;
    return true;
}

bool Animation::Play() {
    if (!clip) return false;
    playing_ = clip.get();
    playingRef_ = clip;
    time_ = 0;
    return true;
}

void Animation::Stop() {
    playing_ = nullptr;
    playingRef_ = nullptr;
    time_ = 0;
}

bool Animation::IsPlaying(std::string_view name) const {
    return playing_ && playingRef_ && playing_->name() == name;
}

void Animation::AutoUpdate() {
    // playing_ is a plain pointer, so it is dropped without being read once playingRef_ no longer
    // holds.
    if (!playing_ || !playingRef_) {
        playing_ = nullptr;
        return;
    }
    time_ += Time::deltaTime();
    // Default follows the clip's own loop setting, while Once stops even a looping clip. With a
    // length of 1.0 and steps of 0.4, a clip that does not loop stops on the third update, at 1.2.
    const bool loop = wrapMode == WrapMode::Loop || (wrapMode == WrapMode::Default && playing_->isLooping());
    if (!loop && time_ >= playing_->length) Stop();
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::Animation)
