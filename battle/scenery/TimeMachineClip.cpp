/*
 * Builds a fresh behaviour for each playable: it starts as a copy of template_, then the clip's
 * own settings overwrite the template's.
 */
#include "battle/scenery/TimeMachineClip.h"

namespace game {

std::shared_ptr<engine::PlayableBehaviour> TimeMachineClip::CreatePlayable(engine::PlayableDirector&,
                                                                           engine::GameObject*) const {
    auto b = std::make_shared<TimeMachineBehaviour>(template_);
    const TimeMachineSettings& settings = *this;
    // The cast selects the settings base, so only that part of the copy is replaced.
    static_cast<TimeMachineSettings&>(*b) = settings;
    b->clipExecuted = false;
    return b;
}

void TimeMachineClip::Reflect(engine::TypeBuilder<TimeMachineClip>& t) {
    t.Base<engine::PlayableAsset>();
    ReflectSettings(t);
}

}  // namespace game

ENGINE_REGISTER_RECORD(engine::PlayableAsset, game::TimeMachineClip)
