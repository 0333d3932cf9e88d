/*
 * Starts a director either directly from Start or through a tween sequence that waits first.
 * Without mUseCustomPD_, the director is looked up on the same object and replaces whatever mPD_
 * held.
 */
#include "bullets/effects/PlayableDirectorControl.h"

#include "platform/tween/Tweens.h"

namespace game {

void PlayableDirectorControl::Start() {
    if (!mUseCustomPD_) mPD_ = GetComponent<engine::PlayableDirector>();
    if (!mPD_) return;
    if (mDelayTime_ <= 0) {
        mPD_->Play();
        return;
    }
    engine::Ref<engine::PlayableDirector> director = mPD_;
    engine::Tweens::Sequence()
        .AppendInterval(mDelayTime_)
        .AppendCallback([director] {
            // A custom director may sit on another object and be gone before the delay ends, which
            // the link to this object does not cover.
            if (director) director->Play();
        })
        .SetLink(gameObject());
}

void PlayableDirectorControl::Reflect(engine::TypeBuilder<PlayableDirectorControl>& t) {
    t.Field("mUseCustomPD_", &PlayableDirectorControl::mUseCustomPD_);
    t.Field("mPD_", &PlayableDirectorControl::mPD_);
    t.Field("mDelayTime_", &PlayableDirectorControl::mDelayTime_);
}

ENGINE_REGISTER_TYPE(PlayableDirectorControl)

}  // namespace game
