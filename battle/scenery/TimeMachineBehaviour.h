#pragma once

#include "platform/anim/PlayableBehaviour.h"
#include "platform/engine/TypeRegistry.h"

#include <cstdint>
#include <string>

namespace game {

// What a time-machine clip says, kept by the clip and copied into its behaviour as it plays: a marker (with its
// label), or a jump to a time or to a marker, under a comparison of a named control value.
struct TimeMachineSettings {
    enum class TimeMachineAction { Marker = 0, JumpToTime = 1, JumpToMarker = 2 };
    enum class ConditionCheckType {
        eEqual = 0,
        eNotEqual = 1,
        eGreater = 2,
        eGreaterEqual = 3,
        eLess = 4,
        eLessEqual = 5
    };
    enum class Condition { Always = 0, Never = 1 };

    TimeMachineAction action = TimeMachineAction::Marker;
    std::string markerLabel;
    std::string markerToJumpTo;
    float timeToJumpTo = 0;
    std::string mConditionVariableName_;
    ConditionCheckType mConditionCheckType_ = ConditionCheckType::eEqual;
    std::int32_t mConditionCheckValue_ = 0;
    std::int32_t mTestBeConditionCheckValue_ = 0;

    // The settings' fields, by their names, on a type that carries them.
    template <class T>
    static void ReflectSettings(engine::TypeBuilder<T>& t) {
        t.Field("action", &T::action);
        t.Field("markerLabel", &T::markerLabel);
        t.Field("markerToJumpTo", &T::markerToJumpTo);
        t.Field("timeToJumpTo", &T::timeToJumpTo);
        t.Field("mConditionVariableName_", &T::mConditionVariableName_);
        t.Field("mConditionCheckType_", &T::mConditionCheckType_);
        t.Field("mConditionCheckValue_", &T::mConditionCheckValue_);
        t.Field("mTestBeConditionCheckValue_", &T::mTestBeConditionCheckValue_);
    }
};

// A clip of the time-machine track as it plays: a marker, or a jump back (or forward) to a time or a marker,
// taken while a named control value fails its comparison.
class TimeMachineBehaviour : public engine::PlayableBehaviour, public TimeMachineSettings {
public:
    bool clipExecuted = false;

    // The jump is taken while the comparison of the control value (-1 when never set) with the check value
    // fails; a check type outside 0..5 always takes it.
    bool ConditionMet() const;
    // `source` against `check` by this behaviour's own check type (the type argument is not read).
    bool Check(int source, ConditionCheckType type, int check) const;

    static void Reflect(engine::TypeBuilder<TimeMachineBehaviour>& t);
};

}  // namespace game
