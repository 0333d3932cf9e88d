#pragma once

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/battle/ControllerTimelineCallbacks.h"
#include "controller/links/IBattleFlowHooks.h"
#include "framework/data/BulletGroupList.h"
#include "model/GameRunningData.h"
#include "model/records/StageData.h"
#include "platform/anim/SignalReceiver.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/ControllerTest.h"
#include "tests/support/TempResRoot.h"
#include "ui/UI_Manager.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// The battle's timeline callbacks, counting the next-map steps instead of running them.
struct CountingNextMap : game::ControllerTimelineCallbacks {
    int* count;
    explicit CountingNextMap(int* c) : count(c) {}
    void InitAndShowNextScrollMap() override { ++*count; }
};

// The scenery's handler of the reload timeline's next-map signal (the scenery is above the controller's tests):
// it asks the controller's timeline callbacks, as the scenery's does.
inline void ForwardNextMapSignal() {
    engine::SignalReceiver::RegisterHandler("TimelineCallbacks.InitAndShowNextScrollMap",
                                            engine::SignalReaction::ArgumentKind::None,
                                            [](engine::GameObject&, const engine::MessageArg&) {
                                                if (game::GameManager* gm = game::LiveGameManager())
                                                    gm->TimelineCallbacks().InitAndShowNextScrollMap();
                                            });
}

// A controller ready for a battle: the windows of the battle flow (templates of a bare window, the curtain
// and the plane choice with their stand-ins), the three scenes, a wave list whose wave n is the template
// "Waves/W<n>" with `enemies[n]` enemies, a fighter, and the recording battle hooks. The test registers the
// stand-in types (FakeWaveController, FakeLoadingSkelo, FakeSelectPlane, FakeInGame, FakeSweepOver for the sweep
// result) in its own source.
class BattleFlowTest : public ControllerTest {
protected:
    using Mode = game::GameManager::GameModeType;
    using State = game::GameManager::GameState;
    using Fight = game::GameManager::PlayerFightStatus;

    void SetUp() override {
        ControllerTest::SetUp();
        FakeLoadingSkelo::calls = &calls;
        WriteWindows();
        for (const char* scene : {"Scene_Loading", "Scene_Game", "Scene_MainMenu"})
            engine::SceneManager::RegisterScene(scene, [](engine::Scene&) {});
        game::UI_Manager::OnInitializeLoad();
        engine::SceneManager::LoadScene("Scene_MainMenu");
        RunFrames(1);
        auto hooks = std::make_unique<RecordingBattleHooks>(&calls);
        battle = hooks.get();
        gm->SetBattleHooks(std::move(hooks));
        engine::GameObject* plane = engine::GameObject::Create("Player");
        engine::Object::DontDestroyOnLoad(plane);
        player = plane->AddComponent<FakePlayer>();
        player->hp = player->maxHp = 100;
        gm->mPlayer_ = player;
    }
    void TearDown() override {
        FakeLoadingSkelo::calls = nullptr;
        ControllerTest::TearDown();
    }

    // Normal stages 0..count-1 of `waves` waves each, wave k made from wave-list entry k.
    void Stages(int count, int waves, Mode mode = Mode::eNormalMode) {
        auto& list = gm->GetRunningData()->mAllStageDataList_;
        list.clear();
        for (int s = 0; s < count; ++s) {
            auto stage = std::make_shared<game::StageData>();
            stage->mIndex_ = s;
            stage->mGameModeType_ = mode;
            stage->mWaveCount_ = waves;
            stage->mBattleWaveDataList_.resize(waves);
            for (int w = 0; w < waves; ++w) stage->mBattleWaveDataList_[w].mWaveCreateRandomStr_ = std::to_string(w);
            list.push_back(stage);
        }
    }
    // The wave list: template i holds enemies[i] enemies.
    void Waves(const std::vector<int>& enemies) {
        waveList = std::make_unique<game::BulletGroupList>();
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            waveList->assetPaths.push_back(fmt::format("Assets/Resources/Waves\\W{}.prefab", i));
            res.Write(fmt::format("Waves/W{}.json", i),
                      fmt::format(R"({{"name": "W{}", "components": [{{"$type": "FakeWaveController",
                                     "mTotalEnemyCount_": {}}}]}})",
                                  i, enemies[i]));
        }
        gm->mAllWavesData_ = waveList.get();
    }
    // The play page's start: stage chosen, battle entered, curtain closed, the loading scene runs.
    void StartBattle(int stage) {
        gm->SetCurrentStageIndex(stage);
        gm->mInBattleTag_ = true;
        gm->SetmGameState_(State::eReadyPlay);
        gm->DoLoadingSceneLogic(nullptr);
    }
    FakeWaveController* Wave() const { return dynamic_cast<FakeWaveController*>(gm->mCurrentWaveController_.get()); }
    bool RunUntilFighting(int counter) {
        return RunUntil([&] { return gm->FightStatus == Fight::eFighting && gm->mCurrentWave_ == counter && Wave(); },
                        2000);
    }
    bool Window(const std::string& name) const { return game::UI_Manager::GetInstance()->IsWindowExist(name); }
    void Close(const std::string& name) const { game::UI_Manager::GetInstance()->RemoveWindowByName(name, true, 0); }
    // Every call recorded since the last look, then forgets them.
    Calls Take() { return std::exchange(calls, {}); }
    static bool Has(const Calls& c, const std::string& line) { return std::find(c.begin(), c.end(), line) != c.end(); }

    TempResRoot res;
    std::unique_ptr<game::BulletGroupList> waveList;
    RecordingBattleHooks* battle = nullptr;
    FakePlayer* player = nullptr;

private:
    void WriteWindows() {
        res.Write("VELKData/UI_LayerRegisterData.json", R"({"$type": "UI_LayerRegisterData", "dataList_": [
            {"registName_": "Common"}, {"registName_": "PopUp"}, {"registName_": "TopMost"}]})");
        std::string windows;
        const auto add = [&](const std::string& name, const std::string& extra) {
            if (!windows.empty()) windows += ",";
            windows += fmt::format(R"({{"registName_": "{0}", "windowResourcePath_": "Win/{0}"}})", name);
            res.Write("Win/" + name + ".json", fmt::format(R"({{"name": "{}", "rect": {{}}, "components": [
                                     {{"$type": "UI_Window", "autoRegister_": false}}{}]}})",
                                                           name, extra));
        };
        for (const char* name :
             {"UI_BossWarning", "UI_GameOver", "UI_Revive", "UI_Pause", "UI_Dialog", "UI_Tips_Network_Connect"})
            add(name, "");
        add("UI_LoadingSkelo", R"(, {"$type": "FakeLoadingSkelo"})");
        add("UI_Endless_SelectPlane", R"(, {"$type": "FakeSelectPlane"})");
        add("UI_InGame", R"(, {"$type": "FakeInGame"})");
        add("UI_Sweep_Over", R"(, {"$type": "FakeSweepOver"})");
        // Registered by the tests that open it (tests/support/ScriptedSelectSkill.h).
        add("UI_SelectSkill", R"(, {"$type": "ScriptedSelectSkill"})");
        res.Write("VELKData/UI_WindowRegisterData.json",
                  R"({"$type": "UI_WindowRegisterData", "dataList_": [)" + windows + "]}");
        res.Write("VELKData/UI_SceneRegisterData.json", R"({"$type": "UI_SceneRegisterData", "dataList_": []})");
    }
};

}  // namespace testsupport
