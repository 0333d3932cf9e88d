#pragma once

#include "bullets/clip/ClipAnimation.h"
#include "platform/anim/PlayableBehaviour.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// The settings of one play-action clip: which action the bound player shows, how, and for eHold which
// sequence. Copied from the clip's template when a director builds its graph.
class ClipAnimationChangeActionBehaviour : public engine::PlayableBehaviour {
public:
    int ActionID_ = 0;
    ClipAnimation::PlayType PlayType_ = ClipAnimation::PlayType::eCircle;
    int SequenceID_ = 0;

    // Editor aids.
    void ResetSequenceID() { SequenceID_ = 0; }
    static int GetSequenceMaxValue() { return 0; }
    bool PlayTypeIsHold() const { return PlayType_ == ClipAnimation::PlayType::eHold; }

    static void Reflect(engine::TypeBuilder<ClipAnimationChangeActionBehaviour>& t) {
        using B = ClipAnimationChangeActionBehaviour;
        t.Field("ActionID_", &B::ActionID_);
        t.Field("PlayType_", &B::PlayType_);
        t.Field("SequenceID_", &B::SequenceID_);
    }
};

}  // namespace game
