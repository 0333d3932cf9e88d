#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/TypeRegistry.h"

#include <functional>

namespace engine {
class GameObject;
class TrackEntry;
}  // namespace engine

namespace game {

// Turns the end of its object's skeletal animation into a plain callback; effect code adds it on demand and
// sets `OnSkeloComplete` (to return the effect to its pool, say).
class SkeloExtend : public engine::Behaviour {
public:
    std::function<void()> OnSkeloComplete;

    // The completion handler: raises `OnSkeloComplete` when one is set.
    void AnimationState_Complete(engine::TrackEntry* trackEntry);

    // The object's skeletal animation, hooked once (also when the component is added after the animation).
    void HookAnimation();

    // Plays the skeleton's first animation once on track 0 (updated at once) and sends `effect` back to its pool
    // when it completes; an object without a skeleton or animations goes back at once.
    static void PlayOnceThenStore(engine::GameObject* effect);

    static void Reflect(engine::TypeBuilder<SkeloExtend>&) {}

protected:
    void Awake() override;

private:
    engine::Subscription mComplete_;
};

}  // namespace game
