#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The legacy animation component: plays its clips by name, one at a time. Headless it keeps the playing clip
// and its time (scaled frame time, in the animation step); a clip played once stops at its end, a looping
// one (the clip's own loop or `wrapMode` Loop) runs on.
class Animation : public Behaviour {
public:
    enum class WrapMode { Default = 0, Once = 1, Loop = 2 };
    enum class PlayMode { StopSameLayer = 0, StopAll = 4 };

    std::vector<Ref<AnimationClip>> clips;
    Ref<AnimationClip> clip;  // the default clip
    WrapMode wrapMode = WrapMode::Default;
    bool playAutomatically = true;

    // False (logged) for a name no clip has.
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    bool Play();
    void Stop();
    bool isPlaying() const { return playing_ != nullptr; }
    bool IsPlaying(std::string_view name) const;
    // The playing clip's time, 0 when none plays.
    float time() const { return playing_ ? time_ : 0; }

    void AutoUpdate();

    static void Reflect(TypeBuilder<Animation>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AnimationClip* Find(std::string_view name) const;

    AnimationClip* playing_ = nullptr;
    Ref<AnimationClip> playingRef_;
    float time_ = 0;
};

}  // namespace engine
