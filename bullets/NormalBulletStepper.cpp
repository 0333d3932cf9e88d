/*
 * Passes each frame's time to one bullet's flight step, and registers the stepper type with an
 * early place in the frame.
 */
#include "bullets/NormalBulletStepper.h"

#include "bullets/NormalBullet.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

void NormalBulletStepper::Update() {
    if (mBullet) mBullet->StepFlight(static_cast<float>(engine::Time::deltaTime()));
}

}  // namespace game

namespace {
// Registration happens during static initialisation, before any stepper can run; the flag exists
// only to trigger it.
[[maybe_unused]] const bool kStepperRegistered = [] {
    engine::TypeRegistry::Register<game::NormalBulletStepper>("NormalBulletStepper").executionOrder = -1000;
    return true;
}();
}  // namespace
