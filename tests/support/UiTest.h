#pragma once

#include "platform/engine/Application.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempResRoot.h"
#include "ui/UI_Manager.h"

#include <string>

namespace testsupport {

// Engine test in play mode with a private resource root; OpenScene activates a code-built
// scene the way a scene load does, so the window manager rebuilds its layers.
class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetIsPlaying(true);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Application::SetIsPlaying(false);
    }

    // Start-up of the window manager over the registries in `res`.
    game::UI_Manager* StartUiManager() {
        game::UI_Manager::OnInitializeLoad();
        return game::UI_Manager::GetInstance();
    }
    void OpenScene(const std::string& name) {
        engine::SceneManager::RegisterScene(name, [](engine::Scene&) {});
        engine::SceneManager::LoadScene(name);
        RunFrames(1);
    }

    TempResRoot res;
};

}  // namespace testsupport
