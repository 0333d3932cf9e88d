/*
 * Drives the loading curtain through opening, closing and the first-battle fade, and watches what
 * it leaves behind: which curtain still exists, which scene is active and how often
 * "Scene_Loading" was built. Time is stepped by hand with RunFrames and RunSeconds, so the checks
 * can look just before and just after a wait ends. The fixture gives the tests one curtain; those
 * that need another create it under the same window name.
 */
#include "controller/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/startup/LoadingTips.h"
#include "screens/startup/UI_LoadingSkelo.h"
#include "tests/support/EngineTest.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// A curtain of the packaged template over a code-built scene; "Scene_Loading" only counts its loads.
class CurtainTest : public testsupport::EngineTest {
protected:
    // The play flag, the UI manager and the controller come first, since the curtain is created
    // through the manager. The scene is loaded before the curtain and given a frame, so the
    // curtain is made over "Menu".
    void SetUp() override {
        engine::Application::SetIsPlaying(true);
        UI_Manager::OnInitializeLoad();
        gm = GameManager::LoadNewInstance();
        gm->LoadEditorDataInTestScene();
        engine::SceneManager::RegisterScene("Menu", [](engine::Scene&) {});
        // Registered scenes outlive the fixture, so the builder counts into a static, never into this object.
        loadingScenes = 0;
        engine::SceneManager::RegisterScene("Scene_Loading", [](engine::Scene&) { ++loadingScenes; });
        engine::SceneManager::LoadScene("Menu");
        RunFrames(1);
        curtain = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_LoadingSkelo>(
            "UI_LoadingSkelo", "PopUp", UI_Manager::UIAddType::eSuperposition);
        ASSERT_NE(curtain, nullptr);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Application::SetIsPlaying(false);
    }
    // Looks by name, so it is true while any curtain is left, not just the fixture's.
    bool CurtainAlive() const { return UI_Manager::GetInstance()->IsWindowExist("UI_LoadingSkelo"); }

    GameManager* gm = nullptr;
    UI_LoadingSkelo* curtain = nullptr;
    static inline int loadingScenes = 0;
};

TEST_F(CurtainTest, OpeningActsOnceOnlyAfterLoadingOpenHasPlayedThrough) {
    // A second curtain made after this one: an action that ran twice would remove it too.
    auto* next = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_LoadingSkelo>(
        "UI_LoadingSkelo", "PopUp", UI_Manager::UIAddType::eSuperposition);
    ASSERT_NE(next, nullptr);
    // Both curtains share one window name, so a lookup by name could not tell that this one has
    // gone. The Ref follows the object itself and turns false when it is destroyed.
    const engine::Ref<UI_LoadingSkelo> opening(curtain);
    curtain->ShowOpen();
    // The idle state loops every 0.25 s while the curtain waits its half second: it must not count as done.
    RunSeconds(0.5);
    EXPECT_TRUE(opening);
    EXPECT_FALSE(curtain->OpTag);
    // The two frames carry the curtain past its half second; from here it waits for the opening
    // state, and it must still exist while that plays.
    RunFrames(2);
    EXPECT_EQ(curtain->AwaitedState(), "Loading_Open");
    EXPECT_TRUE(opening);
    ASSERT_TRUE(RunUntil([&] { return !opening; }, 60));
    // Two more seconds give a repeated action time to show itself: it would take the second
    // curtain away or load a scene.
    RunSeconds(2);
    EXPECT_EQ(UI_Manager::GetInstance()->GetWindow<UI_LoadingSkelo>("UI_LoadingSkelo"), next);
    EXPECT_EQ(loadingScenes, 0);
}

TEST_F(CurtainTest, ClosingLoadsTheLoadingSceneOnceWhateverTheTimeScale) {
    // With the scale at 0 a wait in game time would never end, so the load below proves that
    // closing runs in real time.
    engine::Time::SetTimeScale(0);
    curtain->ShowClose();
    EXPECT_TRUE(curtain->IsClose);
    RunSeconds(0.4);
    EXPECT_EQ(loadingScenes, 0);
    ASSERT_TRUE(RunUntil([&] { return loadingScenes > 0; }, 30));
    // The count is checked again a second later, because a second load would come after the first.
    RunSeconds(1);
    EXPECT_EQ(loadingScenes, 1);
    EXPECT_FALSE(CurtainAlive());
}

TEST_F(CurtainTest, TheBackKeyDoesNothingWhileTheCurtainIsOnTop) {
    RunFrames(1);
    EXPECT_EQ(BackKeyControl::GetInstance()->GetRegistUIWindowCount(), 1);
    // Kept to compare afterwards: the same object under the name means the curtain stayed, rather
    // than being removed and made anew.
    engine::GameObject* window = curtain->gameObject();
    BackKeyControl::GetInstance()->removeMostTopUIWindow();
    RunFrames(1);
    EXPECT_TRUE(CurtainAlive());
    EXPECT_EQ(window, UI_Manager::GetInstance()->GetWindow<engine::GameObject>("UI_LoadingSkelo"));
}

TEST_F(CurtainTest, FirstBattleFadeGoesOnToTheLoadingSceneEvenWithoutItsCanvasGroup) {
    // The round with the group runs first, so the log cannot yet hold the warning that the second
    // round provokes.
    for (bool withGroup : {true, false}) {
        SCOPED_TRACE(withGroup);
        loadingScenes = 0;
        // The second round arrives with no curtain and with the loading scene active, so it goes
        // back to "Menu" and makes a new one.
        if (!curtain) {
            engine::SceneManager::LoadScene("Menu");
            RunFrames(1);
            curtain = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_LoadingSkelo>(
                "UI_LoadingSkelo", "PopUp", UI_Manager::UIAddType::eSuperposition);
            ASSERT_NE(curtain, nullptr);
        }
        if (!withGroup) engine::Object::DestroyImmediate(curtain->PanelBlack->GetComponent<engine::CanvasGroup>());
        curtain->ShowFirstEnterBattle();
        EXPECT_TRUE(curtain->OpTag);
        EXPECT_TRUE(curtain->PanelBlack->activeSelf());
        EXPECT_FALSE(curtain->Loading->activeSelf());
        // Without the group there is nothing to fade, so the load has to come within the much
        // shorter limit of 5 instead of 90.
        ASSERT_TRUE(RunUntil([&] { return loadingScenes > 0; }, withGroup ? 90 : 5));
        EXPECT_EQ(log.Contains("no canvas group on PanelBlack"), !withGroup);
        // The scene load ends this curtain's use; the null makes the next round build its own.
        curtain = nullptr;
    }
}

// The opening waits in real time, so a paused game still opens; the first-battle fade keeps the curtain over the
// screen until the loading scene has loaded.
TEST_F(CurtainTest, TheOpeningWaitsInRealTimeAndTheFadeCoversTheLoadUntilItCompletes) {
    engine::Time::SetTimeScale(0);
    curtain->ShowOpen();
    // At 0.45 s the half second is not over and no state is awaited; 0.1 s more makes 0.55 s, past
    // it.
    RunSeconds(0.45);
    EXPECT_EQ(curtain->AwaitedState(), "");
    RunSeconds(0.1);
    EXPECT_EQ(curtain->AwaitedState(), "Loading_Open");
    engine::Time::SetTimeScale(1);
    ASSERT_TRUE(RunUntil([&] { return !CurtainAlive(); }, 90));

    // Static for the same reason as the fixture's counter: the registered builder outlives this
    // test's locals.
    static bool coveredWhileLoading = false;
    // Takes the place of the fixture's builder, so the curtain's presence is sampled while the
    // scene is being built and not after the load.
    engine::SceneManager::RegisterScene("Scene_Loading", [](engine::Scene&) {
        coveredWhileLoading = UI_Manager::GetInstance()->IsWindowExist("UI_LoadingSkelo");
    });
    curtain = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_LoadingSkelo>(
        "UI_LoadingSkelo", "PopUp", UI_Manager::UIAddType::eSuperposition);
    ASSERT_NE(curtain, nullptr);
    curtain->ShowFirstEnterBattle();
    // After 0.9 s the fade is still running, so the old scene must still be the active one.
    RunSeconds(0.9);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Menu");
    ASSERT_TRUE(RunUntil([&] { return !CurtainAlive(); }, 60));
    EXPECT_TRUE(coveredWhileLoading);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Scene_Loading");
}

TEST_F(CurtainTest, TheOpeningCurtainShowsTheTipPickedOnClosingAndNoExcludedRowIsPicked) {
    // The pick is random, so one draw would prove little; 300 draws make an excluded row very
    // likely to turn up if it could be picked.
    for (int i = 0; i < 300; ++i) {
        LoadingTips::RandGameTips();
        ASSERT_FALSE(LoadingTips::IsExcludedRow(LoadingTips::CurrentRow())) << LoadingTips::CurrentRow();
    }
    curtain->ShowClose();
    const std::string picked = curtain->Text_TMP_Tips->text();
    EXPECT_FALSE(picked.empty());
    auto* next = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_LoadingSkelo>(
        "UI_LoadingSkelo", "PopUp", UI_Manager::UIAddType::eSuperposition);
    ASSERT_NE(next, nullptr);
    next->ShowOpen();
    // Opening must not draw again: the second curtain is a different object, so the equal text
    // shows that the pick is kept outside the curtain.
    EXPECT_EQ(next->Text_TMP_Tips->text(), picked);
}

}  // namespace
}  // namespace game
