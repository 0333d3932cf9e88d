#pragma once

#include "platform/tween/Tweens.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace testsupport {

// Drives the tween manager directly, without stepping the runtime: a clean engine per test and fixed frame steps.
class TweenFixture : public EngineTest {
protected:
    // Steps `seconds` in frames of `dt` on both clocks.
    static void Run(double seconds, double dt = 0.05) {
        const int frames = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < frames; ++i) engine::Tweens::Update(dt, dt);
    }
};

}  // namespace testsupport
