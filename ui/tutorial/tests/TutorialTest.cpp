/*
 * Runs whole tutorials through UI_TutorManager and checks their progress by step index, overlay,
 * touch filter and end callback. SetUp writes the packaged layer files and the test tutorials
 * before it gets the manager. The tests then start a tutorial by name, let time or frames pass,
 * tap, and look again. Many waits are chosen to fall shortly before or after a timer, so a changed
 * duration in the data means changed waits too. Tests of touch steps also write a window and open
 * it through UI_Manager.
 */
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPointer.h"
#include "tests/support/TestData.h"
#include "tests/support/UiTest.h"
#include "ui/UI_Manager.h"
#include "ui/tutorial/UI_TudorTouchZoneFollow.h"
#include "ui/tutorial/UI_TutorClick.h"
#include "ui/tutorial/UI_TutorLayer.h"
#include "ui/tutorial/UI_TutorManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using engine::GameObject;
using game::UI_Manager;
using game::UI_TutorClick;
using game::UI_TutorManager;

// Tutorials over the packaged layer: a tips step with timers, a stalled one, a delay.
constexpr const char* kTutorials = R"({"$type": "UI_TutorData", "dataList_": [
  {"Name": "Tips", "dataList_": [
    {"$type": "UI_TutorStart", "FadeInTime_": 0.5, "EndAlpha_": 0.8},
    {"$type": "UI_TutorShowTips", "AutoGoNextTutorTime": 3, "TouchGoNextTutorDelayTime": 1},
    {"$type": "UI_TutorEnd", "FadeInTime_": 0.5, "EndAlpha_": 0},
    {"$type": "UI_TutorDelayTime", "DelayTime_": 0.1}]},
  {"Name": "NoEnd", "dataList_": [{"$type": "UI_TutorDelayTime", "DelayTime_": 0.2}]},
  {"Name": "Stuck", "dataList_": [
    {"$type": "UI_TutorShowTips", "AutoGoNextTutorTime": 0, "CanTouchGoNextTutor": false}]},
  {"Name": "TwoTaps", "dataList_": [
    {"$type": "UI_TutorStart", "FadeInTime_": 0},
    {"$type": "UI_TutorShowTips", "AutoGoNextTutorTime": 0},
    {"$type": "UI_TutorShowTips", "AutoGoNextTutorTime": 0}]},
  {"Name": "Waits", "dataList_": [{"$type": "UI_TutorDelayTime", "DelayTime_": 5}, {"$type": "UI_TutorDelayTime", "DelayTime_": 2}]},
  {"Name": "Empty", "dataList_": []},
  {"Name": "Touch", "dataList_": [
    {"$type": "UI_TutorTouchUIObjet", "WindowName_": "Shop", "LayerName_": "PopUp", "ControlName_": "Btn_Buy"},
    {"$type": "UI_TutorTouchUIObjet", "WindowName_": "Shop", "LayerName_": "PopUp", "mControlFindType_": "ePath",
     "ControlPath_": "Panel/Icon"}]},
  {"Name": "DelayedTouch", "dataList_": [
    {"$type": "UI_TutorStart", "FadeInTime_": 0},
    {"$type": "UI_TutorTouchUIObjet", "WindowName_": "Shop", "LayerName_": "PopUp", "ControlName_": "Btn_Buy",
     "mDelayTouchVaildTime_": 1, "MaskImageOutAction_": {"tweenList_": [
       {"$type": "ActionScale", "scale_": [0, 0, 1], "duration_": 0.5, "relative_": false}]}},
    {"$type": "UI_TutorDelayTime", "DelayTime_": 5}]},
  {"Name": "BadPath", "dataList_": [
    {"$type": "UI_TutorTouchUIObjet", "WindowName_": "Shop", "LayerName_": "PopUp", "mControlFindType_": "ePath",
     "ControlPath_": "Panel/Nope/Icon"}]}]})";
// PopUp is the layer that the touch steps name, and the window is later opened on it.
constexpr const char* kLayers = R"({"$type": "UI_LayerRegisterData", "dataList_": [
  {"registName_": "Common"}, {"registName_": "PopUp"}, {"registName_": "TopMost"}]})";
constexpr const char* kWindows = R"({"$type": "UI_WindowRegisterData", "dataList_": [
  {"registName_": "Shop", "windowResourcePath_": "Win/Shop"}]})";
// Btn_Buy has a graphic and a button while Icon has neither, so the two touch steps go through
// both ways of hooking a control.
constexpr const char* kShop =
    R"({"name": "Shop", "rect": {}, "components": [{"$type": "UI_Window", "autoRegister_": false}],
  "children": [{"name": "Panel", "rect": {}, "children": [
    {"name": "Btn_Buy", "rect": {}, "components": [{"$type": "Image"}, {"$type": "Button"}]},
    {"name": "Icon", "rect": {}}]}]})";

class TutorialTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        for (const char* file : {"__UI__/TudorLayer.json", "__UI__/TutorMask.json"})
            res.Write(file, testsupport::ReadPackagedText(file));
        // Written before GetInstance, so that the data is in place whenever the manager loads it.
        res.Write("VELKData/UI_TutorData.json", kTutorials);
        tutor = UI_TutorManager::GetInstance();
    }
    // A short tap on the overlay (`moved` pixels between press and release).
    bool TapOverlay(float moved) {
        // Gives false when the overlay has no detector, which lets tests ask whether taps are
        // being listened for.
        auto* click = tutor->GetTutorLayer()->MaskLayer_->GetComponent<UI_TutorClick>();
        if (!click) return false;
        engine::PointerEventData e;
        e.position = {100, 100};
        click->OnPointerDown(e);
        e.position = {100 + moved, 100};
        click->OnPointerClick(e);
        return true;
    }
    float OverlayAlpha() { return tutor->GetTutorLayer()->MaskLayer_->material()->color().a; }
    bool LayerShown() { return tutor->GetTutorLayer()->gameObject()->activeSelf(); }

    UI_TutorManager* tutor = nullptr;
    // A count and not a flag, so that a tutorial ending twice shows up.
    int ended = 0;
};

TEST_F(TutorialTest, TipsEndByTapAfterTheTouchDelayAndTheLayerFadesOut) {
    ASSERT_NE(tutor->GetTutorLayer(), nullptr);
    EXPECT_FALSE(LayerShown());
    tutor->RunTutorWithName("Tips", [this] { ++ended; });
    EXPECT_TRUE(tutor->IsTutoring());
    EXPECT_TRUE(LayerShown());
    // Just past the 0.5 s fade; the wait after it is 0 by default, so the tips step has begun.
    RunSeconds(0.55);
    EXPECT_NEAR(OverlayAlpha(), 0.8f, 1e-3);
    EXPECT_EQ(tutor->GetCurrentRunningDataIndex(), 1);

    RunSeconds(0.5);  // inside the touch delay: no tap detector yet
    EXPECT_FALSE(TapOverlay(0));
    // About 2 s in: the touch delay, from 0.5 to 1.5 s, is over, while the tips' own timer has
    // until 3.5 s.
    RunSeconds(1.0);
    EXPECT_TRUE(TapOverlay(12));  // moved too far: not a tap
    EXPECT_EQ(tutor->GetCurrentRunningDataIndex(), 1);
    EXPECT_TRUE(TapOverlay(9));
    EXPECT_EQ(tutor->GetCurrentRunningDataIndex(), 2);

    RunSeconds(0.6);
    EXPECT_FALSE(tutor->IsTutoring());
    EXPECT_FALSE(LayerShown());
    EXPECT_EQ(ended, 1);
    RunSeconds(3);  // the tips' 3 s timer was stopped and the step after the end never runs
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(tutor->GetTutorLayer()->MaskLayer_->GetComponent<UI_TutorClick>(), nullptr);
}

TEST_F(TutorialTest, TipsEndByTimerAndASecondStartIsRefused) {
    int second = 0;
    tutor->RunTutorWithName("Tips", [this] { ++ended; });
    tutor->RunTutorWithName("NoEnd", [&] { ++second; });
    // The refusal is only logged; the running tutorial goes on and the refused one's callback is
    // never called.
    EXPECT_EQ(log.Count("当前教学未结束,新教学未能正常进行!"), 1);
    // The fade, then the tips' 3 s timer with a small margin; no tap is made.
    RunSeconds(0.5 + 3.05);
    EXPECT_EQ(tutor->GetCurrentRunningDataIndex(), 2);
    RunSeconds(0.6);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(TutorialTest, ListWithoutEndStepEndsButLeavesTheLayer) {
    tutor->RunTutorWithName("Tips", [] {});
    RunSeconds(0.1);
    tutor->ForceEndTutor();
    // Shown by hand, so that the test can see that a list without an end step does not hide it.
    tutor->ShowLayer(true);
    tutor->RunTutorWithName("NoEnd", [this] { ++ended; });
    RunSeconds(0.25);
    EXPECT_FALSE(tutor->IsTutoring());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(LayerShown());
    tutor->RunTutorWithName("Empty");
    EXPECT_EQ(log.Count("当前教学内容为空,新教学未能正常进行!"), 1);
    tutor->RunTutorWithName("Unknown");
    EXPECT_FALSE(tutor->IsTutoring());
}

TEST_F(TutorialTest, ForcedEndStopsTheStepSoItsTimerCannotSkipTheNextTutorial) {
    int forced = 0;
    // Called on a forced end in addition to the tutorial's own callback.
    tutor->ForceEndTutorAppendCallback = [&] { ++forced; };
    tutor->RunTutorWithName("Waits", [this] { ++ended; });
    RunSeconds(1);
    OpenScene("Elsewhere");  // a scene change forces the end
    EXPECT_FALSE(tutor->IsTutoring());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(forced, 1);
    EXPECT_FALSE(LayerShown());

    tutor->RunTutorWithName("Waits", [this] { ++ended; });
    // Together with the 1 s above this passes 5 s, while the second run is only 4.5 s old.
    RunSeconds(4.5);  // the first run's 5 s timer would have fired here
    EXPECT_EQ(tutor->GetCurrentRunningDataIndex(), 0);
    RunSeconds(1.0);
    EXPECT_EQ(tutor->GetCurrentRunningDataIndex(), 1);
}

TEST_F(TutorialTest, AStepWithoutAWayOnEndsTheTutorialAfterABoundedWait) {
    tutor->RunTutorWithName("Stuck", [this] { ++ended; });
    // Half a second on either side of the limit brackets the moment of giving up.
    RunSeconds(UI_TutorManager::kStalledStepLimit - 0.5);
    EXPECT_TRUE(tutor->IsTutoring());
    RunSeconds(1.0);
    EXPECT_FALSE(tutor->IsTutoring());
    EXPECT_EQ(ended, 1);
    // The log names the tutorial and the step index; the end callback has run as on a normal end.
    EXPECT_EQ(log.Count("[UI_TutorManager] tutorial Stuck step 0 could not go on"), 1);
}

TEST_F(TutorialTest, TipsStepsInARowEachAdvanceOnTheirOwnTap) {
    tutor->RunTutorWithName("TwoTaps", [this] { ++ended; });
    RunSeconds(0.1);  // the start step's fade and timer
    ASSERT_EQ(tutor->GetCurrentRunningDataIndex(), 1);
    const engine::Component* overlay = tutor->GetTutorLayer()->MaskLayer_.get();
    // The end of one tips step and the start of the next happen inside this tap, before a frame
    // has run.
    engine::UiPointer::Tap(overlay);
    EXPECT_EQ(tutor->GetCurrentRunningDataIndex(), 2);
    RunFrames(1);  // the first step's detector goes at the end of its frame
    engine::UiPointer::Tap(overlay);
    EXPECT_FALSE(tutor->IsTutoring());
    EXPECT_EQ(ended, 1);

    // A tips step whose detector is gone can never advance: it ends like any stalled step.
    tutor->RunTutorWithName("TwoTaps", [this] { ++ended; });
    RunSeconds(0.1);
    // Takes away the only way on, as the data sets this step's automatic time to 0.
    engine::Object::Destroy(tutor->GetTutorLayer()->MaskLayer_->GetComponent<UI_TutorClick>());
    RunSeconds(UI_TutorManager::kStalledStepLimit + 0.5);
    EXPECT_FALSE(tutor->IsTutoring());
    EXPECT_EQ(ended, 2);
}

TEST_F(TutorialTest, TouchStepsFindTheirControlByNameAndByPath) {
    res.Write("VELKData/UI_LayerRegisterData.json", kLayers);
    res.Write("VELKData/UI_WindowRegisterData.json", kWindows);
    res.Write("Win/Shop.json", kShop);
    UI_Manager* ui = StartUiManager();
    OpenScene("Menu");
    tutor = UI_TutorManager::GetInstance();
    tutor->RunTutorWithName("Touch", [this] { ++ended; });
    RunFrames(3);  // the window is not open yet: the step waits and retries
    EXPECT_EQ(tutor->GetCurrentRunningDataIndex(), 0);

    GameObject* shop = ui->CreateAndAddWindowByName<GameObject>("Shop", "PopUp", UI_Manager::UIAddType::eSuperposition);
    // One retry is enough, and without a touch delay the filter is open after the same frame.
    RunFrames(1);
    EXPECT_TRUE(tutor->GetTutorLayer()->UI_RayIgnore_()->enable);
    auto* buy = shop->transform()->Find("Panel/Btn_Buy")->gameObject()->GetComponent<engine::Button>();
    int bought = 0;
    // Added after the step's own listener, which is removed during the call; this one must still
    // run.
    buy->onClick().AddListener([&] { ++bought; });
    buy->onClick().Invoke();  // the button's own job, then the step goes on
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(tutor->GetCurrentRunningDataIndex(), 1);
    buy->onClick().Invoke();
    EXPECT_EQ(tutor->GetCurrentRunningDataIndex(), 1);  // the step's listener is gone

    // The button call has already set up the second step, so its additions can be checked at once.
    GameObject* icon = shop->transform()->Find("Panel/Icon")->gameObject();
    EXPECT_NE(icon->GetComponent<engine::Image>(), nullptr);  // a clear image for the step's duration
    auto* click = icon->GetComponent<UI_TutorClick>();
    ASSERT_NE(click, nullptr);
    engine::PointerEventData e;
    click->OnPointerDown(e);
    click->OnPointerClick(e);
    EXPECT_FALSE(tutor->IsTutoring());
    EXPECT_EQ(ended, 1);
    // Destroying takes effect at the end of the frame; only then are the added components gone.
    RunFrames(1);
    EXPECT_EQ(icon->GetComponent<UI_TutorClick>(), nullptr);
    EXPECT_EQ(icon->GetComponent<engine::Image>(), nullptr);
    EXPECT_FALSE(tutor->GetTutorLayer()->UI_RayIgnore_()->enable);

    // Panel exists and Nope does not, so the walk breaks off halfway and the step keeps waiting.
    tutor->RunTutorWithName("BadPath", [this] { ++ended; });
    RunFrames(5);
    EXPECT_TRUE(tutor->IsTutoring());
    EXPECT_EQ(tutor->GetTutorLayer()->transform()->childCount(), 1);  // only the overlay: nothing shown
}

TEST_F(TutorialTest, TouchDelayHoldsTheFilterShutAndTheMaskPlaysOutBeforeItGoes) {
    res.Write("VELKData/UI_LayerRegisterData.json", kLayers);
    res.Write("VELKData/UI_WindowRegisterData.json", kWindows);
    res.Write("Win/Shop.json", kShop);
    UI_Manager* ui = StartUiManager();
    OpenScene("Menu");
    tutor = UI_TutorManager::GetInstance();
    GameObject* shop = ui->CreateAndAddWindowByName<GameObject>("Shop", "PopUp", UI_Manager::UIAddType::eSuperposition);
    tutor->RunTutorWithName("DelayedTouch", nullptr);
    RunFrames(1);
    auto* filter = tutor->GetTutorLayer()->UI_RayIgnore_();
    EXPECT_FALSE(filter->enable);
    // At about 0.8 s the 1 s delay still holds; 0.3 s more passes it.
    RunSeconds(0.8);
    EXPECT_FALSE(filter->enable);
    RunSeconds(0.3);
    EXPECT_TRUE(filter->enable);

    // The mask is drawn first, before the overlay.
    engine::Ref<GameObject> mask = tutor->GetTutorLayer()->transform()->GetChild(0)->gameObject();
    EXPECT_NE(mask->name(), tutor->GetTutorLayer()->MaskLayer_->gameObject()->name());
    // The 5 s delay step that follows keeps the tutorial running, so the mask can be watched while
    // it plays out.
    shop->transform()->Find("Panel/Btn_Buy")->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(tutor->GetCurrentRunningDataIndex(), 2);
    EXPECT_FALSE(filter->enable);
    RunSeconds(0.3);
    // At 0.3 s the 0.5 s scale action has shrunk the mask but not finished; at 0.7 s the mask is
    // destroyed and the Ref turns false.
    ASSERT_TRUE(mask);
    EXPECT_LT(mask->transform()->localScale().x, 1.0f);
    RunSeconds(0.4);
    EXPECT_FALSE(mask);
}

// A control at the world origin seen through an orthographic camera at one world unit per pixel, 100 units
// in front of it: the control sits at the screen's centre.
TEST_F(TutorialTest, FollowerKeepsZoneMaskAndPointerOnAMovingControlAfterItsDelay) {
    GameObject* eye = Make("Eye");
    eye->transform()->SetPosition({0, 0, -100});
    auto* camera = eye->AddComponent<engine::Camera>();
    // Half the view's height: 1920 units in all, so at one unit per pixel the centre lies at y
    // 960.
    camera->orthographicSize = 960;
    GameObject* window = GameObject::Create("Window", nullptr, true);
    auto* canvas = window->AddComponent<engine::Canvas>();
    canvas->SetWorldCamera(camera);
    GameObject* control = GameObject::Create("Control", Make("Holder")->transform(), true);
    auto* rt = dynamic_cast<engine::RectTransform*>(control->transform());
    rt->SetSizeDelta({100, 100});
    GameObject* pointer = Make("Pointer");

    game::UI_TutorLayer* layer = tutor->GetTutorLayer();
    layer->gameObject()->SetActive(true);
    GameObject* mask = GameObject::Create("Mask", layer->transform(), true);
    auto* follow = mask->AddComponent<game::UI_TudorTouchZoneFollow>();
    int told = 0;
    follow->Init(layer, rt, canvas, pointer, 0.5f, [&] { ++told; });
    auto* filter = layer->UI_RayIgnore_();
    // Closed by hand, so that only the follower can open it.
    filter->SetEnable(false);
    engine::Time::SetTimeScale(0);  // the delay counts real time
    RunSeconds(0.4);
    EXPECT_FALSE(filter->enable);
    // Mask and pointer already sit together while the filter is shut: the delay holds back the
    // touch, not the placing.
    EXPECT_EQ(pointer->transform()->position(), mask->transform()->position());
    RunSeconds(0.2);
    EXPECT_TRUE(filter->enable);
    EXPECT_EQ(told, 1);
    // Screen centre (540, 960) with half of the 100 by 100 control on each side: 490 to 590 across
    // and 910 to 1010 up.
    EXPECT_NEAR(filter->left, 490, 0.5f);
    EXPECT_NEAR(filter->right, 590, 0.5f);
    EXPECT_NEAR(filter->bottom, 910, 0.5f);
    EXPECT_NEAR(filter->top, 1010, 0.5f);
    // The camera stands at z -100 and the control at z 0, which gives a depth of 100.
    EXPECT_NEAR(game::UI_TudorTouchZoneFollow::ComputeZone(rt, camera).centre.z, 100, 0.01f);

    rt->SetAnchoredPosition({200, 0});
    RunFrames(1);
    // Moved 200 units to the right, the left edge goes from 490 to 690 after a single frame, with
    // no new delay.
    EXPECT_NEAR(filter->left, 690, 0.5f);
    // The callback belongs to the opening of the zone and is not repeated when the control moves.
    EXPECT_EQ(told, 1);
    EXPECT_EQ(pointer->transform()->position(), mask->transform()->position());
    // The time scale is global, so it goes back to 1 for what runs next.
    engine::Time::SetTimeScale(1);
}

TEST_F(TutorialTest, PackagedTutorialsAllRun) {
    // From here on the packaged resources are read instead of the files this fixture wrote.
    engine::Resources::SetRoot(testsupport::PackagedResRoot().string());
    engine::Runtime::Reset();
    engine::Application::SetIsPlaying(true);
    // Fetched anew, as the pointer from SetUp dates from before the reset.
    tutor = UI_TutorManager::GetInstance();
    EXPECT_EQ(log.ErrorCount(), 0);
    for (const char* name : {"Afk", "Talent", "Equip", "OpenBox", "Fuse", "Fuse1", "EndLessBox", "Plane"}) {
        int done = 0;
        tutor->RunTutorWithName(name, [&] { ++done; });
        EXPECT_TRUE(tutor->IsTutoring()) << name;
        RunSeconds(5);
        // Exactly one end within 5 s; the next name can then start, since a running tutorial
        // refuses another.
        EXPECT_EQ(done, 1) << name;
    }
}

}  // namespace
