#pragma once

#include "battle/player/Player.h"
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/InputScript.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TextAsset.h"
#include "ui/GameProtoObjectsManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace testsupport {

// A new player's start of a seeded battle driven by an input script (tests linking `battle`), with the
// battle hooks the caller installed: the prototypes, the seed, the packaged tables, wave list and AI library
// through the start-up's loader, the model's start with the default weapon, stage `stage` chosen; then the
// packaged "Scene_Game" (whatever stand-in an earlier test of the binary registered under its name), the
// script res/InputScripts/<script> and the fight's start. Answers the scene's fighter.
inline game::Player* StartScriptedBattle(game::GameManager& gm, std::uint32_t seed, int stage,
                                         const std::string& script) {
    game::GameProtoObjectsManager::InitWhenEngineStart();
    engine::Random::InitState(seed);
    bool loaded = false;
    gm.StartCoroutine([](game::GameManager* g, bool* done) -> engine::Routine {
        co_await g->LoadEditorData();
        *done = true;
    }(&gm, &loaded));
    EXPECT_TRUE(engine::Runtime::RunUntil([&] { return loaded; }, 600));
    game::GameRunningData* model = gm.GetRunningData();
    model->InitWhenGameStart();
    model->InitWhenGameStartPartial();
    model->InitStageData(*gm.mEditorDataKesh_);
    gm.SetCurrentStageIndex(stage);
    engine::SceneManager::RegisterScene("Scene_Game", [](engine::Scene& scene) {
        const auto& load = engine::SceneManager::GetFileLoader();
        EXPECT_TRUE(load && load(scene, "Scene_Game"));
    });
    EXPECT_TRUE(engine::SceneManager::LoadSceneNow("Scene_Game"));
    const auto text = engine::Resources::Load<engine::TextAsset>("InputScripts/" + script);
    EXPECT_TRUE(text && engine::InputScript::Parse(text->text(), script)) << script;
    gm.DoGameFightingStartLogic();
    auto* player = engine::Object::FindObjectOfType<game::Player>();
    EXPECT_NE(player, nullptr);
    return player;
}

}  // namespace testsupport
