/*
 * Decides whether a time-machine clip should jump, by comparing a named value from TimeLineManger
 * with the clip's check value. ConditionMet fetches the value and inverts the result of Check, so
 * the stored comparison describes when the timeline may run on, not when it jumps.
 */
#include "battle/scenery/TimeMachineBehaviour.h"

#include "battle/scenery/TimeLineManger.h"
#include "platform/engine/EnumNames.h"

namespace game {

bool TimeMachineBehaviour::Check(int source, ConditionCheckType, int check) const {
    switch (mConditionCheckType_) {
        case ConditionCheckType::eEqual:
            return source == check;
        case ConditionCheckType::eNotEqual:
            return source != check;
        case ConditionCheckType::eGreater:
            return source > check;
        case ConditionCheckType::eGreaterEqual:
            return source >= check;
        case ConditionCheckType::eLess:
            return source < check;
        case ConditionCheckType::eLessEqual:
            return source <= check;
    }
    // Reached only with a stored type outside the enumerators, which ConditionMet filters out
    // before it calls.
    return false;
}

bool TimeMachineBehaviour::ConditionMet() const {
    const int value = TimeLineManger::GetInstance().GetControlValue(mConditionVariableName_);
    const int type = static_cast<int>(mConditionCheckType_);
    if (type < 0 || type > 5) return true;
    // With eEqual and a check value of 1, a name never set reads -1, the comparison fails and the
    // jump is taken; once the value is 1, the comparison holds and playback runs on.
    return !Check(value, mConditionCheckType_, mConditionCheckValue_);
}

void TimeMachineBehaviour::Reflect(engine::TypeBuilder<TimeMachineBehaviour>& t) {
    // The shared helper keeps the names identical on clip and behaviour; clipExecuted is play
    // state and is not registered.
    ReflectSettings(t);
}

ENGINE_REGISTER_ENUM_NAMES(TimeMachineBehaviour::TimeMachineAction,
                           {{"Marker", TimeMachineBehaviour::TimeMachineAction::Marker},
                            {"JumpToTime", TimeMachineBehaviour::TimeMachineAction::JumpToTime},
                            {"JumpToMarker", TimeMachineBehaviour::TimeMachineAction::JumpToMarker}});
ENGINE_REGISTER_ENUM_NAMES(TimeMachineBehaviour::ConditionCheckType,
                           {{"eEqual", TimeMachineBehaviour::ConditionCheckType::eEqual},
                            {"eNotEqual", TimeMachineBehaviour::ConditionCheckType::eNotEqual},
                            {"eGreater", TimeMachineBehaviour::ConditionCheckType::eGreater},
                            {"eGreaterEqual", TimeMachineBehaviour::ConditionCheckType::eGreaterEqual},
                            {"eLess", TimeMachineBehaviour::ConditionCheckType::eLess},
                            {"eLessEqual", TimeMachineBehaviour::ConditionCheckType::eLessEqual}});

}  // namespace game
