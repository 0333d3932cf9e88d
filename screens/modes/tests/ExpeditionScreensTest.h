/*
 * Prepares the common ground for tests of the expedition windows: a reset run, 100 stamina and a
 * picture loader whose answers a test can steer. A test puts keys into failing or never before the
 * window asks for them, opens the window through Open, and reads the outcome with the small
 * helpers. The loader backend is shared by the whole program, so SetUp keeps the earlier one and
 * TearDown puts it back.
 */
#pragma once

#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/links/KeyedAssetLoader.h"
#include "model/records/DailyTaskType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/KeyedAssets.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "screens/modes/tests/ActivityScreensTest.h"
#include "ui/GameProtoObjectsManager.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/UI_Tips_Common.h"

#include <set>
#include <string>
#include <vector>

namespace game {

// The expedition windows on the packaged game: a run on simple with a fresh map and stamina to spend. Picture
// loads go through a keyed backend that can fail a key or never answer it.
class ExpeditionScreensTest : public ActivityScreensTest {
protected:
    void SetUp() override {
        ActivityScreensTest::SetUp();
        GameProtoObjectsManager::InitWhenEngineStart();
        savedBackend_ = KeyedAssetLoader::backend;
        // The backend captures this fixture and reads both key sets at each request, so a key can
        // be added in the middle of a test. A key in both sets fails, because failing is looked up
        // first.
        KeyedAssetLoader::backend =
            [this](const KeyedAssetLoader::Request& r) -> std::shared_ptr<engine::ResourceRequest> {
            if (failing.count(r.key)) return engine::KeyedAssets::LoadAsync("", r.kind, r.pick);
            // A bare request that nothing here completes, so the window stays in its waiting
            // state.
            if (never.count(r.key)) return std::make_shared<engine::KeyedAssetRequest>();
            return engine::Resources::LoadAsyncAs(r.key, r.kind, r.pick);
        };
        gm->mExpeditionModeDataArrayList_.clear();
        gm->mCurrentDifficult_ = 0;
        gm->mdiffDifficultDic_ = {{0, false}, {1, false}, {2, false}};
        gm->mIsNeedRevive_ = false;
        gm->mIsAllPass_ = false;
        gm->mReviveCount_ = 0;
        Model().SetmStamina(100);
    }
    void TearDown() override {
        // Has to happen before the fixture is destroyed, or later loads would call into a dead
        // object.
        KeyedAssetLoader::backend = savedBackend_;
        ActivityScreensTest::TearDown();
    }

    template <class W>
    W* Open(const std::string& name) {
        engine::GameObject* window = gm->CreatePopUp(name);
        return window ? window->GetComponent<W>() : nullptr;
    }
    static std::string Tip() {
        auto* tip = UI_Manager::GetInstance()->GetWindow<UI_Tips_Common>("UI_Tips_Common");
        return tip && tip->Text_TMP_Tips ? tip->Text_TMP_Tips->text() : std::string();
    }
    // The names of the children of a transform, in order.
    static std::vector<std::string> Children(const engine::Transform* t) {
        std::vector<std::string> names;
        for (int i = 0; t && i < t->childCount(); ++i) names.push_back(t->GetChild(i)->gameObject()->name());
        return names;
    }
    // Gives 0 both for a task without progress and for a missing task, so ReadyWatchAdTask does
    // not guarantee that steps will be counted.
    int WatchAdSteps() {
        const auto* task = Model().GetDailyTaskDic().Find(DailyTaskType::eWatchAD);
        return task ? task->mAchiveCount_ : 0;
    }
    void ReadyWatchAdTask() {
        if (auto* task = Model().GetDailyTaskDic().Find(DailyTaskType::eWatchAD)) {
            task->mAchiveCount_ = 0;
            // The far goal leaves room to count several ad steps from 0 without completing the
            // task.
            task->mGoalCount_ = 100;
        }
    }
    // Ends at exactly n whatever was held: with 5 held and n = 3 it consumes 5 and adds 3. With n
    // = 0 nothing is added.
    void SetTickets(int n) {
        const int held = Model().GetMovieTicketCount();
        if (held > 0) Model().ConsumeMovieTicket(held, "");
        if (n > 0) Model().AddItemToStorage(ItemType::eMovieTicket, n, true);
    }

    std::set<std::string> failing;
    std::set<std::string> never;

private:
    KeyedAssetLoader::Backend savedBackend_;
};

}  // namespace game
