/*
 * Runs actions inside real sequences and checks the effect on objects, windows and scenes. Each
 * test prepares its objects, resources or scenes, puts an action under an ActionSequence and runs
 * it on an object. Effects are checked after advancing time or frames, as the sequence plays over
 * updates.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/support/UiTest.h"
#include "ui/UI_Manager.h"
#include "ui/UI_Window.h"
#include "ui/actions/ActionSequence.h"
#include "ui/actions/Action_CanvasGroup_Fade.h"
#include "ui/actions/Action_Common_ChangeScene.h"
#include "ui/actions/Action_Common_RemoveWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using engine::GameObject;
using namespace game;

constexpr const char* kLayers = R"({"$type": "UI_LayerRegisterData", "dataList_": [
  {"registName_": "Common"}, {"registName_": "PopUp"}, {"registName_": "TopMost"}]})";
// Both names point to the same layout, so the windows differ just in name and in the layer they
// are added to.
constexpr const char* kWindows = R"({"$type": "UI_WindowRegisterData", "dataList_": [
  {"registName_": "A", "windowResourcePath_": "Win/Plain"},
  {"registName_": "B", "windowResourcePath_": "Win/Plain"}]})";
constexpr const char* kPlain =
    R"({"name": "T", "rect": {}, "components": [{"$type": "UI_Window", "autoRegister_": false}]})";

class ActionKindsTest : public testsupport::UiTest {
protected:
    // Builds a one-second linear fade to an absolute opacity, so that the expected alpha at a
    // given time is simple arithmetic.
    std::unique_ptr<Action_CanvasGroup_Fade> Fade(float to, bool ignoreTimeScale) {
        auto fade = std::make_unique<Action_CanvasGroup_Fade>();
        fade->opacity_ = to;
        fade->duration_ = 1;
        fade->relative_ = false;
        fade->ignoreTimeScale_ = ignoreTimeScale;
        fade->easeType_ = engine::Ease::Linear;
        return fade;
    }
};

TEST_F(ActionKindsTest, FadeRunsOnTheCanvasGroupOnTheClockOfItsSequence) {
    // With scaled time stopped, a change in alpha can come just from the unscaled clock.
    engine::Time::SetTimeScale(0);
    auto* realTime = Make("RealTime")->AddComponent<engine::CanvasGroup>();
    auto* scaled = Make("Scaled")->AddComponent<engine::CanvasGroup>();
    // Inside a sequence the root's clock rules its children.
    ActionSequence a, b;
    b.ignoreTimeScale_ = false;
    a.tweenList_.push_back(Fade(0, true));
    b.tweenList_.push_back(Fade(0, false));
    ASSERT_TRUE(a.Run(realTime->gameObject(), nullptr));
    ASSERT_TRUE(b.Run(scaled->gameObject(), nullptr));
    RunSeconds(0.5);
    // A fade from 1 to 0 over one second is at 1 - 0.5 = 0.5 halfway; the margin allows for 0.05
    // seconds of frame stepping.
    EXPECT_NEAR(realTime->alpha(), 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(scaled->alpha(), 1);
    RunSeconds(0.6);
    // 0.5 + 0.6 = 1.1 seconds have passed, more than the fade's one second, so it has ended at its
    // target.
    EXPECT_FLOAT_EQ(realTime->alpha(), 0);

    // No canvas group: nothing to fade, and the editor refuses the kind there.
    GameObject* bare = Make("Bare");
    EXPECT_FALSE(Fade(0, true)->IsApplyToCreate(bare));
    ActionSequence c;
    c.tweenList_.push_back(Fade(0, true));
    // The result of Run is not checked, since what matters here is that no error gets logged.
    c.Run(bare, nullptr);
    RunSeconds(0.2);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(ActionKindsTest, RemoveWindowWithoutLayerTakesTheWindowFromWhicheverLayerHoldsIt) {
    res.Write("VELKData/UI_LayerRegisterData.json", kLayers);
    res.Write("VELKData/UI_WindowRegisterData.json", kWindows);
    res.Write("Win/Plain.json", kPlain);
    UI_Manager* ui = StartUiManager();
    OpenScene("Menu");
    constexpr auto kAdd = UI_Manager::UIAddType::eSuperposition;
    ASSERT_NE(ui->CreateAndAddWindowByName<GameObject>("B", "Common", kAdd), nullptr);
    ASSERT_NE(ui->CreateAndAddWindowByName<GameObject>("A", "PopUp", kAdd), nullptr);
    auto remove = std::make_unique<Action_Common_RemoveWindow>();
    // layerName_ is left empty, which takes the branch that removes by window name alone.
    remove->windowName_ = "A";
    ActionSequence root;
    root.tweenList_.push_back(std::move(remove));
    ASSERT_TRUE(root.Run(Make("Caller"), nullptr));
    RunFrames(3);
    EXPECT_EQ(ui->GetWindow<GameObject>("A", "PopUp"), nullptr);
    EXPECT_NE(ui->GetWindow<GameObject>("B", "Common"), nullptr);
    // Counts the window components still present: one left means A's object was destroyed, not
    // merely dropped from its layer.
    EXPECT_EQ(engine::Object::FindObjectsOfType<UI_Window>().size(), 1u);
}

TEST_F(ActionKindsTest, ChangeSceneReplacesTheOpenScene) {
    engine::SceneManager::RegisterScene("Next", [](engine::Scene&) {});
    OpenScene("Before");
    GameObject* caller = Make("Caller");
    auto change = std::make_unique<Action_Common_ChangeScene>();
    change->scenePath_ = "Next";
    ActionSequence root;
    root.tweenList_.push_back(std::move(change));
    ASSERT_TRUE(root.Run(caller, nullptr));
    RunFrames(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Next");
    // The caller was made in the scene that got replaced, so it goes with it; by now the pointer
    // serves just as an argument to IsAlive.
    EXPECT_FALSE(engine::IsAlive(caller));
}

}  // namespace
