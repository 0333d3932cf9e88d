#pragma once

#include "platform/anim/FrameData.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

class Playable;

// The code of a clip or of a track's mixer. A clip behaviour is called while its clip has weight
// (OnBehaviourPlay when it gains weight, OnBehaviourPause when it loses it, PrepareFrame and
// ProcessFrame each evaluation in between); a mixer is called every evaluation and reads its
// inputs' weights and behaviours through its playable. OnGraphStart and OnGraphStop frame each
// run of the director.
class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;

    virtual void OnGraphStart(Playable&) {}
    virtual void OnGraphStop(Playable&) {}
    virtual void OnBehaviourPlay(Playable&, const FrameData&) {}
    virtual void OnBehaviourPause(Playable&, const FrameData&) {}
    virtual void PrepareFrame(Playable&, const FrameData&) {}
    virtual void ProcessFrame(Playable&, const FrameData&, Object* /*playerData*/) {}

    static void Reflect(TypeBuilder<PlayableBehaviour>&) {}
};

}  // namespace engine
