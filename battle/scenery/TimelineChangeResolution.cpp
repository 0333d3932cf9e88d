/*
 * Sets the screen to a fraction of the size measured once in Start. Since the rate applies to that
 * stored size and not to the current one, calls do not compound: 0.5 twice still gives half, and 1
 * brings the native size back.
 */
#include "battle/scenery/TimelineChangeResolution.h"

#include "framework/ScreenManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"

#include <cmath>

namespace game {

void TimelineChangeResolution::Start() {
    if (ScreenManager* screen = ScreenManager::GetInstance()) {
        mNativeWidth_ = screen->Width();
        mNativeHeight_ = screen->Height();
    }
    // Without a screen manager, or with one that reports no usable size, the engine's own screen
    // size stands in for both sides.
    if (mNativeWidth_ <= 0 || mNativeHeight_ <= 0) {
        mNativeWidth_ = engine::Screen::width();
        mNativeHeight_ = engine::Screen::height();
    }
}

void TimelineChangeResolution::ChangeResolution(float rate) {
    // Fractions are cut, not rounded: 1001 at a rate of 0.5 gives 500. Before Start has run both
    // sizes are 0, so any such call ends in the warning below.
    const int w = static_cast<int>(std::trunc(static_cast<float>(mNativeWidth_) * rate));
    const int h = static_cast<int>(std::trunc(static_cast<float>(mNativeHeight_) * rate));
    // A size of nothing would leave no screen to draw on.
    if (w <= 0 || h <= 0) {
        engine::Log::Warning("TimelineChangeResolution: rate " + std::to_string(rate) +
                             " gives no screen; the resolution stays");
        return;
    }
    engine::Screen::SetResolution(w, h, true);
}

ENGINE_REGISTER_TYPE(TimelineChangeResolution)

}  // namespace game
