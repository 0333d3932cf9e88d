/*
 * Checks two seams between controller and model. The window tests call IUI_GetNewPlane::Open in
 * three settings: no window manager started, a window that carries the interface, and a window
 * that lacks it. The last test drives the devil-deal daily task from both the model's side and the
 * controller's. The fixture keeps its registration tables and templates in a temporary resource
 * root, so each test chooses the window's components by passing its own JSON.
 */
#include "model/GameRunningData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/links/IUI_GetNewPlane.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/ControllerTest.h"
#include "tests/support/TempResRoot.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

namespace testsupport {

// The new-plane window as a template names it.
struct ShownPlane : FakeGetNewPlaneWindow {};

}  // namespace testsupport

ENGINE_REGISTER_TYPE(testsupport::ShownPlane)

namespace game {
namespace {

class WindowAndHookLinksTest : public testsupport::ControllerTest {
protected:
    // The window manager over a registry that knows "UI_GetNewPlane" as `window`.
    void StartWindows(const std::string& window) {
        // The three tables and the template must be written before OnInitializeLoad and the scene
        // load below.
        res.Write("VELKData/UI_LayerRegisterData.json",
                  R"({"$type": "UI_LayerRegisterData", "dataList_": [{"registName_": "PopUp"}]})");
        res.Write("VELKData/UI_WindowRegisterData.json", R"({"$type": "UI_WindowRegisterData", "dataList_": [
            {"registName_": "UI_GetNewPlane", "windowResourcePath_": "Win/NewPlane"}]})");
        res.Write("VELKData/UI_SceneRegisterData.json", R"({"$type": "UI_SceneRegisterData", "dataList_": []})");
        // The file name has to match windowResourcePath_ in the window table, with the extension
        // added.
        res.Write("Win/NewPlane.json", window);
        UI_Manager::OnInitializeLoad();
        engine::SceneManager::RegisterScene("Menu", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Menu");
        RunFrames(1);
    }
    testsupport::TempResRoot res;
};

TEST_F(WindowAndHookLinksTest, ANewPlaneIsShownInItsWindowOrTheWindowIsJustOpened) {
    PlayerPlaneData plane;
    EXPECT_FALSE(IUI_GetNewPlane::Open(plane));  // no such window yet

    StartWindows(R"({"name": "UI_GetNewPlane", "rect": {}, "components": [
        {"$type": "UI_Window", "autoRegister_": false}, {"$type": "ShownPlane"}]})");
    ASSERT_TRUE(IUI_GetNewPlane::Open(plane));
    auto* shown = UI_Manager::GetInstance()->GetWindow<testsupport::ShownPlane>("UI_GetNewPlane", "PopUp");
    ASSERT_NE(shown, nullptr);
    // Comparing addresses shows that the window was handed this very plane, not a copy of it.
    EXPECT_EQ(shown->shown, &plane);
}

TEST_F(WindowAndHookLinksTest, AWindowWithoutTheInterfaceIsOpenedAlone) {
    StartWindows(
        R"({"name": "UI_GetNewPlane", "rect": {}, "components": [{"$type": "UI_Window", "autoRegister_": false}]})");
    PlayerPlaneData plane;
    // Open still returns true here: the result tells that a window opened, not that it took the
    // plane.
    EXPECT_TRUE(IUI_GetNewPlane::Open(plane));
    EXPECT_TRUE(UI_Manager::GetInstance()->IsWindowExist("UI_GetNewPlane"));
}

TEST_F(WindowAndHookLinksTest, TheControllersTaskStepsCountInTheModel) {
    DailyTaskData task;
    task.mDailyTaskType_ = DailyTaskType::eDealWithDevil;
    task.mGoalCount_ = 3;
    gm->GetRunningData()->mDailyTaskDataDic_.Set(DailyTaskType::eDealWithDevil, task);
    // One step comes through the model and one through the controller. Both must land in the same
    // record, so the count is 2, still below the goal of 3.
    gm->GetRunningData()->ChangeDevilSelectedTimeInBattleScene(1);
    gm->UpdateDailyTaskByType(static_cast<int>(DailyTaskType::eDealWithDevil), 1);
    EXPECT_EQ(gm->GetRunningData()->mDailyTaskDataDic_.Find(DailyTaskType::eDealWithDevil)->mAchiveCount_, 2);
}

}  // namespace
}  // namespace game
