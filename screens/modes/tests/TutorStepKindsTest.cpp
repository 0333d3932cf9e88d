/*
 * Checks three tutorial step kinds by calling them directly, with no tutorial playing:
 * registration, member checks and cloning first, then OnBeginTutor and the effect it leaves on
 * page views, callbacks or a control. Steps look up callbacks and transforms by name in
 * UI_TutorManager, so a test registers them before it begins the step. The page view switches are
 * static and outlast the step that sets them, which is why the fixture restores them. The last
 * test reads the packaged tutorial data instead of building a step.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/modes/UI_TutorHVPageViewControl.h"
#include "screens/modes/UI_TutorInvokeCallback.h"
#include "screens/modes/UI_TutorTouchUIObjetExtend.h"
#include "tests/support/ScreensTest.h"
#include "ui/UI_Manager.h"
#include "ui/tutorial/UI_TutorClick.h"
#include "ui/tutorial/UI_TutorData.h"
#include "ui/tutorial/UI_TutorManager.h"
#include "ui/widgets/HVPageView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game {
namespace {

class TutorStepKindsTest : public testsupport::ScreensTest {
protected:
    // The paging test switches tap and drag off for every HVPageView in the process. Without this
    // reset, later tests would inherit dead page views and a leftover tap rectangle.
    void TearDown() override {
        HVPageView::sEnableTapAction_() = true;
        HVPageView::sEnableDragAction() = true;
        HVPageView::sTapControlRect_() = engine::Rect{};
        ScreensTest::TearDown();
    }
    static UI_TutorManager& Tutor() { return *UI_TutorManager::GetInstance(); }
    // Aims a step at the main menu but leaves the control open. The caller adds ControlPath_ for
    // ePath or ControlAssignName_ for eAssignByCode before beginning the step.
    static UI_TutorTouchUIObjetExtend MenuStep(UI_TutorTouchUIObjetExtend::ControlFindType find) {
        UI_TutorTouchUIObjetExtend step;
        step.WindowName_ = "UI_MainMenu";
        step.LayerName_ = "Common";
        step.mControlFindType_ = find;
        return step;
    }
};

// The kinds are records of the step registry under their own names, with their menu paths.
TEST_F(TutorStepKindsTest, KindsAreRegisteredWithTheirNamesAndPaths) {
    EXPECT_EQ(UI_TutorTouchUIObjetExtend::Create()->TypeName(), "UI_TutorTouchUIObjetExtend");
    EXPECT_EQ(UI_TutorHVPageViewControl::Create()->TypeName(), "UI_TutorHVPageViewControl");
    EXPECT_EQ(UI_TutorInvokeCallback::Create()->TypeName(), "UI_TutorInvokeCallback");
    EXPECT_EQ(UI_TutorTouchUIObjetExtend::GetShowInMenuName(), "飞机专用/点击UI控件");
    EXPECT_EQ(UI_TutorHVPageViewControl::GetShowInMenuName(), "飞机专用/控制HVPageView全局事件");
    EXPECT_EQ(UI_TutorInvokeCallback::GetShowInMenuName(), "飞机专用/调用注册函数");
    UI_TutorTouchUIObjetExtend step;
    // CheckMember reports the first bad member only, in the order window, control, layer, mask
    // image. Each field filled in below therefore moves the message on by one, and a changed order
    // of checks fails here.
    EXPECT_EQ(step.CheckMember(), "窗体名称非法");
    step.WindowName_ = "W";
    EXPECT_EQ(step.CheckMember(), "控件名称非法");
    step.ControlName_ = "C";
    EXPECT_EQ(step.CheckMember(), "层名称非法");
    step.LayerName_ = "L";
    EXPECT_EQ(step.CheckMember(), "遮罩图片非法");
    EXPECT_FALSE(step.ShowAutoDestroyOption());
    step.ControlAssignName_ = "Box1";
    step.mControlFindType_ = UI_TutorTouchUIObjetExtend::ControlFindType::eAssignByCode;
    const auto copy = step.Clone();
    // The cast shows that Clone keeps the derived kind. The raw pointer is owned by copy and is
    // valid only as long as that lives.
    auto* clone = dynamic_cast<UI_TutorTouchUIObjetExtend*>(copy.get());
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->ControlAssignName_, "Box1");
    EXPECT_EQ(clone->mControlFindType_, UI_TutorTouchUIObjetExtend::ControlFindType::eAssignByCode);
}

TEST_F(TutorStepKindsTest, PageViewAndCallbackKindsActAndEndAtOnce) {
    UI_TutorHVPageViewControl pager;
    pager.mTapEnable_ = false;
    pager.mDragEnable_ = false;
    // Starts 3 wide, so the width of 0 read after the step proves that the rectangle was
    // overwritten and not just left alone.
    HVPageView::sTapControlRect_() = engine::Rect{1, 2, 3, 4};
    pager.OnBeginTutor(Tutor().GetTutorLayer());
    EXPECT_FALSE(HVPageView::sEnableTapAction_());
    EXPECT_FALSE(HVPageView::sEnableDragAction());
    EXPECT_EQ(HVPageView::sTapControlRect_().width, 0);

    // Counts the calls: 1 after the registered name, and still 1 after an unknown name, which is
    // passed over without running anything.
    int rolled = 0;
    Tutor().AddAssignCallback("_RollTest", [&] { ++rolled; });
    UI_TutorInvokeCallback call;
    call.mAssignCallbackName_ = "_RollTest";
    call.OnBeginTutor(Tutor().GetTutorLayer());
    EXPECT_EQ(rolled, 1);
    call.mAssignCallbackName_ = "nothing registered";
    call.OnBeginTutor(Tutor().GetTutorLayer());
    EXPECT_EQ(rolled, 1);
}

// A path with an empty part or a missing child, or an unregistered name, finds no control: the step is skipped,
// not left waiting. A registered control without a graphic gets a transparent image and a tap component, both
// removed at the end.
TEST_F(TutorStepKindsTest, TouchStepFindsItsControlOrIsSkipped) {
    using F = UI_TutorTouchUIObjetExtend::ControlFindType;
    for (const char* path : {"HVScrollView//View", "HVScrollView/NoSuchChild", ""}) {
        auto step = MenuStep(F::ePath);
        step.ControlPath_ = path;
        step.OnBeginTutor(Tutor().GetTutorLayer());
        // Not stalled means the tutorial can go on to its next step; a null MaskObject_ means no
        // mask was put up that would block the screen.
        EXPECT_FALSE(step.IsStalled()) << path;
        EXPECT_FALSE(step.MaskObject_) << path;
    }
    auto unregistered = MenuStep(F::eAssignByCode);
    unregistered.ControlAssignName_ = "NotThere";
    unregistered.OnBeginTutor(Tutor().GetTutorLayer());
    EXPECT_FALSE(unregistered.MaskObject_);

    // A bare object without a graphic, so the Image and UI_TutorClick found on it later can only
    // come from the step.
    engine::GameObject* box = engine::GameObject::Create("Box", nullptr, true);
    auto* menu = UI_Manager::GetInstance()->GetWindow<engine::GameObject>("UI_MainMenu", "Common");
    ASSERT_TRUE(menu);
    // Hung under the very window that the step names, so the control belongs to the menu while the
    // step runs.
    box->transform()->SetParent(menu->transform(), false);
    ASSERT_TRUE(dynamic_cast<engine::RectTransform*>(box->transform()));
    // Registration has to come before OnBeginTutor, because the name is resolved there and not
    // retried, as the "NotThere" step above shows.
    Tutor().AddAssignTransform("Box1", box->transform());
    auto step = MenuStep(F::eAssignByCode);
    step.ControlAssignName_ = "Box1";
    step.OnBeginTutor(Tutor().GetTutorLayer());
    ASSERT_TRUE(step.MaskObject_);
    EXPECT_TRUE(box->GetComponent<engine::Image>());
    EXPECT_TRUE(box->GetComponent<UI_TutorClick>());
    step.OnEndTutor(Tutor().GetTutorLayer());
    // The step's components are looked for one frame after it ends, which gives their removal time
    // to take effect.
    RunFrames(1);
    EXPECT_FALSE(box->GetComponent<engine::Image>());
    EXPECT_FALSE(box->GetComponent<UI_TutorClick>());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The packaged "EndLessBox" tutorial points at the endless hub's chest registered as "Box1".
TEST_F(TutorStepKindsTest, PackagedEndlessBoxTutorialUsesTheRegisteredChest) {
    // Cleared first, so the counts below cover just what is logged from GetData on.
    log.Clear();
    auto data = UI_TutorData::GetData();
    ASSERT_TRUE(data);
    EXPECT_EQ(log.WarningCount() + log.ErrorCount(), 0u) << log.Text();
    const auto* tutorial = data->GetTutorAtomData("EndLessBox");
    ASSERT_TRUE(tutorial);
    const UI_TutorTouchUIObjetExtend* touch = nullptr;
    // Keeps the last touch step in the list: if the tutorial holds several, the checks below apply
    // to the final one.
    for (const auto& step : tutorial->dataList_)
        if (auto* t = dynamic_cast<const UI_TutorTouchUIObjetExtend*>(step.get())) touch = t;
    ASSERT_TRUE(touch);
    EXPECT_EQ(touch->ControlAssignName_, "Box1");
    EXPECT_EQ(touch->mControlFindType_, UI_TutorTouchUIObjetExtend::ControlFindType::eAssignByCode);
    EXPECT_EQ(touch->CheckMember(), "");
}

}  // namespace
}  // namespace game
