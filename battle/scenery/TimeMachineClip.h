#pragma once

#include "battle/scenery/TimeMachineBehaviour.h"
#include "platform/anim/PlayableAsset.h"
#include "platform/engine/TypeRegistry.h"

#include <cstdint>
#include <memory>
#include <string>

namespace game {

// A clip of the time-machine track: a marker, or a jump to a time or a marker under a condition.
// {"$type": "TimeMachineClip", "action": "JumpToMarker", "markerToJumpTo": "loop",
//  "mConditionVariableName_": "loopangel", "mConditionCheckType_": "eEqual", "mConditionCheckValue_": 1}
class TimeMachineClip : public engine::PlayableAsset, public TimeMachineSettings {
public:
    TimeMachineBehaviour template_;

    std::shared_ptr<engine::PlayableBehaviour> CreatePlayable(engine::PlayableDirector& director,
                                                              engine::GameObject* owner) const override;

    static void Reflect(engine::TypeBuilder<TimeMachineClip>& t);
};

}  // namespace game
