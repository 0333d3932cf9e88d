#pragma once

#include "platform/anim/PlayableDirector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// Plays a timeline director when its object starts, at once or after a delay.
class PlayableDirectorControl : public engine::Behaviour {
public:
    bool mUseCustomPD_ = false;
    engine::Ref<engine::PlayableDirector> mPD_;
    float mDelayTime_ = 0;

    static void Reflect(engine::TypeBuilder<PlayableDirectorControl>& t);

protected:
    void Start() override;
};

}  // namespace game
