/*
 * Counts frames and adds up their delta times, then logs the average rate and starts a new window.
 */
#include "framework/SimpleFPSCounter.h"

#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"

ENGINE_REGISTER_TYPE(game::SimpleFPSCounter)

namespace game {

void SimpleFPSCounter::Update() {
    ++frame;
    time += engine::Time::deltaTime();
    if (time < sampleTime) return;
    // At least sampleTime has passed here, so the divisor is never zero: 30 frames in 1.2 seconds
    // give 25.
    double rate = frame / time;
    frame = 0;
    time = 0;
    engine::Log::Warning("[FPS : " + engine::StringFormat::ToString(rate, "F2") + "]");
}

}  // namespace game
