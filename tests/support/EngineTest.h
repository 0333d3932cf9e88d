#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace engine {

// Base fixture for tests that use the engine: a clean runtime before and after each
// test, a quiet console and a capture of every log line. The reset runs in the constructor,
// before a derived fixture's members are made, so what they set up (a resource root, stand-ins)
// is not undone by it.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        Log::SetConsole(false);
        Runtime::Reset();
        log.Clear();
    }
    void TearDown() override { Runtime::Reset(); }

    static void RunFrames(int n, double dt = 1.0 / 60.0) { Runtime::RunFrames(n, dt); }
    static void RunSeconds(double s, double dt = 1.0 / 60.0) { Runtime::RunSeconds(s, dt); }
    static bool RunUntil(const std::function<bool()>& pred, int maxFrames = 600, double dt = 1.0 / 60.0) {
        return Runtime::RunUntil(pred, maxFrames, dt);
    }
    static GameObject* Make(std::string name = "Test", Transform* parent = nullptr) {
        return GameObject::Create(std::move(name), parent);
    }

    LogCapture log;
};

}  // namespace engine
