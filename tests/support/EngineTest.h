#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace testsupport {

// Base fixture for tests that use the engine: a clean runtime before and after each
// test, a quiet console and a capture of every log line. The reset runs in the constructor,
// before a derived fixture's members are made, so what they set up (a resource root, stand-ins)
// is not undone by it.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        engine::Log::SetConsole(false);
        engine::Runtime::Reset();
        log.Clear();
    }
    void TearDown() override { engine::Runtime::Reset(); }

    static void RunFrames(int n, double dt = 1.0 / 60.0) { engine::Runtime::RunFrames(n, dt); }
    static void RunSeconds(double s, double dt = 1.0 / 60.0) { engine::Runtime::RunSeconds(s, dt); }
    static bool RunUntil(const std::function<bool()>& pred, int maxFrames = 600, double dt = 1.0 / 60.0) {
        return engine::Runtime::RunUntil(pred, maxFrames, dt);
    }
    static engine::GameObject* Make(std::string name = "Test", engine::Transform* parent = nullptr) {
        return engine::GameObject::Create(std::move(name), parent);
    }

    engine::LogCapture log;
};

}  // namespace testsupport
