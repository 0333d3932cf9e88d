#pragma once

#include "controller/GameManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdk/Sdk.h"

#include <memory>
#include <string>

namespace testsupport {

inline std::string ActiveSceneName() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
}

// Boots the packaged game from "Scene_Boot" as a player past the battle tutorial (the flag is set once the save
// has loaded, before the splash decides where to go) and runs until the main menu is up. The caller gives a
// private persistent root; answers false when the menu did not come within `maxFrames`.
inline bool BootToMainMenu(int maxFrames = 60 * 30) {
    engine::Application::SetIsPlaying(true);
    engine::Sdk::SetBackend(std::make_shared<engine::AbsentSdk>());
    engine::Runtime::Boot("Scene_Boot");
    bool marked = false;
    return engine::Runtime::RunUntil(
        [&] {
            game::GameManager* gm = game::GameManager::GetInstance();
            if (!marked && gm && gm->ArchiveIsLoad()) {
                gm->mBattleTutorialMoveTag_ = true;
                marked = true;
            }
            return ActiveSceneName() == "Scene_MainMenu" && gm && gm->IsCanCheckEmail;
        },
        maxFrames);
}

}  // namespace testsupport
