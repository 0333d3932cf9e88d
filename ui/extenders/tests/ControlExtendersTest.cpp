/*
 * Tests controls and input through the components' public calls, with frames and time stepped by
 * hand. The tests build their objects with Make or GameObject::Create, set the fields, and run a
 * frame where Start has to take place before a check. Counters captured by reference record the
 * callbacks. The res and log members come from the fixture: some tests write JSON into the one or
 * count messages in the other.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/InputInjector.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Material.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPointer.h"
#include "tests/support/GameStandIns.h"
#include "tests/support/UiTest.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_NotchAdapter.h"
#include "ui/UI_NotchAdapterManager.h"
#include "ui/actions/GameActionManager.h"
#include "ui/extenders/UI_EventDrugExtend.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/extenders/UI_EventExtendLimit_GameObjectActive.h"
#include "ui/extenders/UI_Gray.h"
#include "ui/extenders/UI_RayIgnore.h"
#include "ui/tutorial/UI_TutorManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::GameObject;
using namespace game;

class ControlExtendersTest : public testsupport::UiTest {};

struct ZoneCase {
    float x, y;
    bool enabled;
    bool passes;
};

TEST_F(ControlExtendersTest, TouchFilterPassesExactlyInsideAnEnabledZone) {
    auto* filter = Make("Overlay")->AddComponent<UI_RayIgnore>();
    int told = 0;
    // The order is left, right, top, bottom, so the zone spans x 100 to 300 and y 200 to 500; a
    // delay of 0 applies it before the call returns.
    filter->SetNotIgnoreScreenZone(100, 300, 500, 200, 0, [&] { ++told; });
    EXPECT_EQ(told, 1);
    // The two passing points are opposite corners, which proves that the bounds count as inside;
    // 99 and 501 miss by one, and the last point is inside the zone while it is disabled.
    for (ZoneCase c : {ZoneCase{100, 200, true, true}, ZoneCase{300, 500, true, true}, ZoneCase{99, 200, true, false},
                       ZoneCase{200, 501, true, false}, ZoneCase{200, 300, false, false}}) {
        filter->SetEnable(c.enabled);
        EXPECT_EQ(!filter->IsRaycastLocationValid({c.x, c.y}, nullptr), c.passes) << c.x << "," << c.y;
    }
    // Switched off first, because enable turning true is the sign that the delayed zone has
    // arrived: not yet after 0.9 s, but by 1.1 s with a delay of 1 s. The null callback must be
    // tolerated too.
    filter->SetEnable(false);
    filter->SetNotIgnoreScreenZone(0, 10, 10, 0, 1.0f, nullptr);
    RunSeconds(0.9);
    EXPECT_FALSE(filter->enable);
    RunSeconds(0.2);
    EXPECT_TRUE(filter->enable);
}

TEST_F(ControlExtendersTest, GreyingTwiceKeepsTheFirstOriginalAndEarlyRequestsWait) {
    GameObject* go = Make("Icon");
    auto* image = go->AddComponent<engine::Image>();
    auto* original = engine::Object::New<engine::Material>();
    auto* grey = engine::Object::New<engine::Material>();
    image->SetMaterial(original);
    auto* gray = go->AddComponent<UI_Gray>();
    gray->mMat_ = grey;
    gray->SetGray(true, true);  // before it started: kept for Start
    EXPECT_EQ(image->material().get(), original);
    RunFrames(1);
    EXPECT_EQ(image->material().get(), grey);
    // The second request finds grey already on the image; storing that as the original would make
    // the next call restore grey.
    gray->SetGray(true, true);
    gray->SetGray(false, true);
    EXPECT_EQ(image->material().get(), original);
}

struct NotchCase {
    int sdkHeight;
    float expected;
};

TEST_F(ControlExtendersTest, NotchOffsetIsTheLargerOfTheSdkHeightAndFourPercent) {
    engine::Screen::SetResolution(1080, 2400);
    RunFrames(1);
    GameObject* root = GameObject::Create("Canvas", nullptr, true);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetScaleFactor(1);
    canvas->UpdateRootRect();
    // Four percent of 2400 is 96, which beats 80 but not 120. With a scale factor of 1, screen
    // pixels and canvas units are the same. The 120 case runs last, and its value is used below.
    for (NotchCase c : {NotchCase{80, 96}, NotchCase{120, 120}}) {
        auto* m = UI_NotchAdapterManager::GetInstance();
        m->Init(canvas, c.sdkHeight, [] { return true; });
        EXPECT_NEAR(m->GetNotchAdaptValue(), c.expected, 1e-3) << c.sdkHeight;
    }

    GameObject* bar = GameObject::Create("TopBar", root->transform(), true);
    GameObject* holder = Make("Holder");
    // Inactive while it is set up, so that the adapter starts only once its data is in place.
    holder->SetActive(false);
    auto* adapter = holder->AddComponent<UI_NotchAdapter>();
    auto* rt = static_cast<engine::RectTransform*>(bar->transform());
    // The same bar is listed twice and must move twice, 2 * 120 = 240 down; the empty entry has no
    // rectangle and must be skipped.
    adapter->mAdaptDatas_ = {{rt, UI_NotchAdapter::AdapterType::ePosY_Minus_AdaptY},
                             {rt, UI_NotchAdapter::AdapterType::ePosY_Minus_AdaptY},
                             {}};
    float y = rt->localPosition().y;
    holder->SetActive(true);
    RunFrames(1);
    EXPECT_NEAR(rt->localPosition().y, y - 240, 1e-3);

    // Without a check callback the notch counts as absent, and asking about it logs one message.
    UI_NotchAdapterManager::GetInstance()->SetCheckNotchCallBack(nullptr);
    EXPECT_FALSE(UI_NotchAdapterManager::GetInstance()->IsNotchEnable());
    EXPECT_EQ(log.Count("UI_NotchAdapterManager Not Set The CheckNotchCallBack!"), 1);
}

// Two named actions that each log their own text, so the log shows which one was played.
constexpr const char* kClickActions = R"({"$type": "GameActions", "m_Actions": [
  {"m_Name": "Click", "m_Description": "Click", "m_Action": {"tweenList_": [
    {"$type": "Action_Common_CustomLog", "logInfo": "click action"}]}},
  {"m_Name": "Enter", "m_Description": "Enter", "m_Action": {"tweenList_": [
    {"$type": "Action_Common_CustomLog", "logInfo": "enter action"}]}}]})";

TEST_F(ControlExtendersTest, EventExtenderPlaysClickActionsBehindItsGate) {
    res.Write("VELKData/GameActions.json", kClickActions);
    GameObject* control = Make("Btn");
    auto* ext = control->AddComponent<UI_EventExtend>();
    auto* gate = control->AddComponent<UI_EventExtendLimit_GameObjectActive>();
    GameObject* target = Make("Target");
    gate->mDestGO_ = target;
    ext->mClickActionDescription_ = "Click";
    ext->mPointerEnterActionDescription_ = "Enter";
    int clicks = 0, enters = 0;
    ext->OnClick = [&](engine::PointerEventData&) { ++clicks; };
    ext->OnPointerEnterDelegate = [&](engine::PointerEventData&) { ++enters; };
    RunFrames(1);
    engine::PointerEventData e;

    ext->OnPointerClick(e);
    ext->OnPointerEnter(e);  // without the extended mode only the click plays its action
    RunFrames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(log.Count("click action"), 1);
    EXPECT_EQ(log.Count("enter action"), 0);

    // A closed gate must stop both the delegate and the action, so both counts stay at 1.
    target->SetActive(false);
    ext->OnPointerClick(e);
    RunFrames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log.Count("click action"), 1);

    target->SetActive(true);
    // The earlier enter reached its delegate but logged nothing; with this flag on, the same call
    // plays the action as well.
    ext->mUseExMode_ = true;
    ext->OnPointerEnter(e);
    RunFrames(1);
    EXPECT_EQ(log.Count("enter action"), 1);
}

// Both extenders sit on one object, so press and release hit the same control and only the drag
// distance separates a click from a drag.
TEST_F(ControlExtendersTest, ADragOverAControlThatAlsoHandlesItIsNoClick) {
    engine::Screen::SetSize(1080, 1920);
    GameObject* root = GameObject::Create("Canvas", nullptr, true);
    root->AddComponent<engine::Canvas>()->UpdateRootRect();
    root->AddComponent<engine::GraphicRaycaster>();
    GameObject* control = GameObject::Create("Handle", root->transform(), true);
    control->AddComponent<engine::Image>();
    auto* ext = control->AddComponent<UI_EventExtend>();
    auto* drag = control->AddComponent<UI_EventDrugExtend>();
    int clicks = 0, begins = 0, ends = 0;
    ext->OnClick = [&](engine::PointerEventData&) { ++clicks; };
    drag->OnDragEnter = [&](engine::PointerEventData&) { ++begins; };
    drag->OnDragEnd = [&](engine::PointerEventData&) { ++ends; };
    RunFrames(1);
    const engine::Vector2 at = engine::UiPointer::ScreenPointOf(control->transform());

    engine::UiPointer::Drag(at, at + engine::Vector2(0, 30));  // past the threshold, still over it
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    engine::UiPointer::Drag(at, at + engine::Vector2(0, 5));  // below the threshold: a tap
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(begins, 1);
}

constexpr const char* kTutorials = R"({"$type": "UI_TutorData", "dataList_": [
  {"Name": "Long", "dataList_": [{"$type": "UI_TutorDelayTime", "DelayTime_": 100}]}]})";

TEST_F(ControlExtendersTest, BackKeyDoesNothingDuringATutorial) {
    res.Write("VELKData/UI_TutorData.json", kTutorials);
    testsupport::StandInGame game;
    auto* keys = BackKeyControl::GetInstance();
    int closed = 0;
    keys->registUIWindow(Make("UI_MainMenu"), [] {});
    keys->registUIWindow(Make("Top"), [&] { ++closed; });
    // The delay of 100 keeps the tutorial running well past the two frames below, and the
    // assertion makes sure of it before the key press.
    UI_TutorManager::GetInstance()->RunTutorWithName("Long");
    ASSERT_TRUE(UI_TutorManager::GetInstance()->IsTutoring());
    engine::InputInjector::PressKey(engine::KeyCode::Escape);
    RunFrames(2);
    EXPECT_EQ(closed, 0);
}

}  // namespace
