/*
 * Attaches callback events to animation clips at run time. The public Add methods all go through
 * FindAnimationClips, which walks the active animators and hands each matching clip to a lambda
 * that builds an event and adds it to that clip. The type of the parameter decides at compile time
 * which slot of the event carries it. Nothing checks for events added earlier, so repeating a call
 * adds the event again.
 */
#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationEvent.h"
#include "platform/anim/Animator.h"
#include "platform/anim/RuntimeAnimatorController.h"
#include "platform/engine/GameObject.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

// Finds the clips of the animators on an object and below it, and adds callback events to them.
class AnimatorHelper {
public:
    // Every clip of every animator on an active object (once per animator that lists it), filtered by name
    // when stateName is not empty.
    static void FindAnimationClips(engine::GameObject& gameObject,
                                   const std::function<void(engine::AnimationClip&)>& handle,
                                   std::string_view stateName) {
        for (engine::Animator* animator : gameObject.GetComponentsInChildren<engine::Animator>(false)) {
            auto controller = animator->runtimeAnimatorController();
            // An animator without a controller has no clips to offer and is skipped.
            if (!controller) continue;
            // The name has to match exactly. A clip listed by two animators reaches handle twice
            // and so gets two events.
            for (const auto& clip : controller->animationClips())
                if (clip && (stateName.empty() || clip->name() == stateName)) handle(*clip);
        }
    }

    // An event calling functionName at triggerTime; a text parameter becomes the clip's name when
    // callbackStateName is set.
    template <class T>
    static void FindAndAddEvent(engine::GameObject& gameObject, const std::string& functionName, const T& parameter,
                                float triggerTime, std::string_view stateName, bool callbackStateName) {
        // Capturing by reference is fine here: the lambda is only called during this call, while
        // the arguments are alive.
        FindAnimationClips(
            gameObject,
            [&](engine::AnimationClip& clip) {
                engine::AnimationEvent e = MakeEvent(functionName, triggerTime);
                SetParameter(e, parameter, clip, callbackStateName);
                clip.AddEvent(e);
            },
            stateName);
    }

    // The start is time 0 of the clip, so this is FindAndAddEvent with a fixed trigger time.
    template <class T>
    static void FindAndAddStateStartEvent(engine::GameObject& gameObject, const std::string& functionName,
                                          const T& parameter, std::string_view stateName, bool callbackStateName) {
        FindAndAddEvent(gameObject, functionName, parameter, 0.0f, stateName, callbackStateName);
    }

    // At the clip's end; the text parameter is always set (the clip's name, or the parameter as text).
    template <class T>
    static void FindAndAddStateEndEvent(engine::GameObject& gameObject, const std::string& functionName,
                                        const T& parameter, std::string_view stateName, bool callbackStateName) {
        FindAnimationClips(
            gameObject,
            [&](engine::AnimationClip& clip) {
                // The time is taken inside the lambda because each matching clip has its own
                // length.
                engine::AnimationEvent e = MakeEvent(functionName, clip.length);
                e.stringParameter = callbackStateName ? clip.name() : AsText(parameter);
                // Text is already in place from the line above. Other types fill their own slot as
                // well: parameter 7 without callbackStateName gives the text "7" and the integer
                // 7.
                if constexpr (!IsText<T>) SetParameter(e, parameter, clip, callbackStateName);
                clip.AddEvent(e);
            },
            stateName);
    }

private:
    // True for std::string, string literals and other types that convert to a string view.
    template <class T>
    static constexpr bool IsText = std::is_convertible_v<const T&, std::string_view>;

    static engine::AnimationEvent MakeEvent(const std::string& functionName, float time) {
        engine::AnimationEvent e;
        e.functionName = functionName;
        e.time = time;
        return e;
    }

    // The order of the branches matters only for text, which is tested first. A bool counts as
    // integral and arrives as 0 or 1, a double is narrowed to float, and a type that fits no
    // branch, such as an enum, leaves the event without a parameter. callbackStateName has an
    // effect on text only.
    template <class T>
    static void SetParameter(engine::AnimationEvent& e, const T& parameter, const engine::AnimationClip& clip,
                             bool callbackStateName) {
        if constexpr (IsText<T>) {
            e.stringParameter = callbackStateName ? clip.name() : std::string(std::string_view(parameter));
        } else if constexpr (std::is_integral_v<T>) {
            e.intParameter = static_cast<int>(parameter);
        } else if constexpr (std::is_floating_point_v<T>) {
            e.floatParameter = static_cast<float>(parameter);
        } else if constexpr (std::is_convertible_v<T, engine::Object*>) {
            e.objectReferenceParameter = static_cast<engine::Object*>(parameter);
        }
    }

    // The text can differ from the typed slot: true is written as "true" while the integer slot
    // holds 1. A null object gives "null", and a type that fits no branch gives an empty string.
    template <class T>
    static std::string AsText(const T& parameter) {
        if constexpr (IsText<T>) {
            return std::string(std::string_view(parameter));
        } else if constexpr (std::is_arithmetic_v<T>) {
            return fmt::format("{}", parameter);
        } else if constexpr (std::is_convertible_v<T, engine::Object*>) {
            const engine::Object* o = static_cast<engine::Object*>(parameter);
            return o ? o->name() : std::string("null");
        } else {
            return {};
        }
    }
};

}  // namespace game
