#pragma once

#include "platform/engine/MessageArg.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <string>

namespace engine {

// A call placed on a clip: when playback passes `time`, the animator's object gets the message
// `functionName` with one argument: the object parameter when set, else the string when not
// empty, else the float when not 0, else the int.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0;
    Ref<Object> objectReferenceParameter;

    MessageArg Argument() const;

    static void Reflect(TypeBuilder<AnimationEvent>& t) {
        t.Field("time", &AnimationEvent::time);
        t.Field("functionName", &AnimationEvent::functionName);
        t.Field("stringParameter", &AnimationEvent::stringParameter);
        t.Field("intParameter", &AnimationEvent::intParameter);
        t.Field("floatParameter", &AnimationEvent::floatParameter);
        t.Field("objectReferenceParameter", &AnimationEvent::objectReferenceParameter);
    }
};

}  // namespace engine
