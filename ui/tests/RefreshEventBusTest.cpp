/*
 * Checks two services of the UI manager: refresh events, which call the handlers registered under
 * a group name, and the pop-up queue, which opens one window at a time. Handlers belong to an
 * owner object, and its removal, destruction or exception affects only its own. Both sets of tests
 * record what ran, in order, in the fixture and compare that with the expected sequence. The queue
 * moves on only as frames run.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/support/UiTest.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using game::UI_Manager;
using game::UI_WindowBase;

class RefreshEventBusTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ui = UI_Manager::GetInstance();
    }
    // A handler that records "<tag>:<parameter>".
    UI_Manager::RefreshHandler Recorder(const std::string& tag) {
        // Copies the tag but reaches calls through the fixture, so a handler may not be run after
        // the test has ended.
        return [this, tag](const std::string& p) { calls.push_back(tag + ":" + p); };
    }

    UI_Manager* ui = nullptr;
    std::vector<std::string> calls;
};

TEST_F(RefreshEventBusTest, HandlersRunInOrderAddedAndTwiceWhenAddedTwice) {
    GameObject* a = Make("A");
    GameObject* b = Make("B");
    auto h = Recorder("a1");
    ui->RegisterRefreshEvent(a, h, "default");
    ui->RegisterRefreshEvent(b, Recorder("b"), "default");
    // Added after b's handler but run before it: handlers run owner by owner, with the owners in
    // the order they first joined the group, giving a1, a1, b.
    ui->RegisterRefreshEvent(a, h, "default");
    ui->RegisterRefreshEvent(a, Recorder("other"), "UpdateEquipUI");

    ui->InvokeRefreshEvent("x", "default");
    EXPECT_EQ(calls, (std::vector<std::string>{"a1:x", "a1:x", "b:x"}));

    calls.clear();
    // Naming only the owner removes it from every group, so "UpdateEquipUI" falls silent as well.
    ui->UnRegisterRefreshEvent(a);
    ui->InvokeRefreshEvent("y", "default");
    ui->InvokeRefreshEvent("y", "UpdateEquipUI");
    // Raising a group that nobody has joined does nothing.
    ui->InvokeRefreshEvent("y", "NobodyListens");
    EXPECT_EQ(calls, (std::vector<std::string>{"b:y"}));
}

TEST_F(RefreshEventBusTest, DestroyedWindowLeavesEveryGroupAndDeadOwnerIsSkipped) {
    GameObject* window = Make("W");
    window->AddComponent<UI_WindowBase>()->InputControlTag = false;
    GameObject* plain = Make("Plain");
    for (const char* g : {"g1", "g2", "g3"}) {
        ui->RegisterRefreshEvent(window, Recorder(std::string("w") + g), g);
        ui->RegisterRefreshEvent(plain, Recorder(std::string("p") + g), g);
    }
    engine::Object::DestroyImmediate(window);  // its destroy hook unregisters it
    engine::Object::DestroyImmediate(plain);   // a plain object does not: dropped lazily

    // Both owners are gone, by different routes, and neither may be called in any of the groups.
    for (const char* g : {"g1", "g2", "g3"}) ui->InvokeRefreshEvent("", g);
    EXPECT_TRUE(calls.empty());
}

TEST_F(RefreshEventBusTest, ThrowingOwnerIsLoggedAndOthersStillRun) {
    GameObject* a = Make("A");
    GameObject* b = Make("B");
    ui->RegisterRefreshEvent(
        a, [](const std::string&) { throw std::runtime_error("boom"); }, "default");
    // Never runs: an exception ends the rest of its owner's handlers for this raise, while b,
    // another owner, is still called.
    ui->RegisterRefreshEvent(a, Recorder("a-after-throw"), "default");
    ui->RegisterRefreshEvent(b, Recorder("b"), "default");

    EXPECT_NO_THROW(ui->InvokeRefreshEvent("p", "default"));
    EXPECT_EQ(calls, (std::vector<std::string>{"b:p"}));
    EXPECT_EQ(log.Count("UI_Manager InvokeRefreshEvent error boom"), 1);
}

TEST_F(RefreshEventBusTest, RaiseAndRegistrationInsideAHandlerKeepTheOuterPassWhole) {
    GameObject* a = Make("A");
    GameObject* b = Make("B");
    GameObject* c = Make("C");
    ui->RegisterRefreshEvent(
        a,
        [&](const std::string& p) {
            calls.push_back("a:" + p);
            // The group grows while it is being raised. The current pass must neither call c nor
            // lose b, which is still to come.
            ui->RegisterRefreshEvent(c, Recorder("c"), "outer");  // joins the group for later raises
            ui->InvokeRefreshEvent("nested", "inner");
        },
        "outer");
    ui->RegisterRefreshEvent(b, Recorder("b"), "outer");
    ui->RegisterRefreshEvent(b, Recorder("inner"), "inner");

    ui->InvokeRefreshEvent("1", "outer");
    // The nested raise runs to its end inside a's handler, which puts its entry between a and b.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "inner:nested", "b:1"}));
}

// ---- pop-up queue ----

class PopUpQueueTest : public RefreshEventBusTest {
protected:
    // The factory runs in a later frame and writes to the vector through a reference, so the
    // vector must outlive the queue entry; the tests pass the fixture's member.
    UI_Manager::PopUpFactory Opener(const std::string& name, std::vector<engine::Ref<GameObject>>& opened) {
        return [&opened, name]() -> UI_WindowBase* {
            GameObject* go = GameObject::Create(name);
            opened.push_back(go);
            return go->AddComponent<UI_WindowBase>();
        };
    }
    std::vector<engine::Ref<GameObject>> opened;
};

TEST_F(PopUpQueueTest, HigherPriorityFirstAndDelayCountsRealTimeAtTimeScaleZero) {
    ui->AddPopUiAction(1000, Opener("Daily", opened), 0.0f);
    // Added second but opened first for its higher priority. Its 0.5 s is the pause after it has
    // closed, before the next pop-up, not a wait before it opens.
    ui->AddPopUiAction(2000, Opener("Offer", opened), 0.5f);
    RunFrames(2);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->name(), "Offer");

    RunFrames(10);  // nothing while the pop-up is alive, even a hidden one
    opened[0]->SetActive(false);
    RunFrames(10);
    EXPECT_EQ(opened.size(), 1u);

    // Stops game time, so the pause can only end if it is measured in real time.
    engine::Time::SetTimeScale(0);
    engine::Object::Destroy(opened[0].get());
    RunFrames(25);  // 0.5 s of real time is 30 frames
    EXPECT_EQ(opened.size(), 1u);
    // 25 and 8 make 33 frames, just past the 30 of the pause.
    RunFrames(8);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1]->name(), "Daily");
    // The time scale is global and would otherwise carry over into later tests.
    engine::Time::SetTimeScale(1);
}

TEST_F(PopUpQueueTest, FactoryOpeningNothingCostsOneFrameAndNoDelay) {
    ui->AddPopUiAction(
        5, [] { return static_cast<UI_WindowBase*>(nullptr); }, 3.0f);
    ui->AddPopUiAction(1, Opener("Next", opened), 0.0f);
    // Priorities give the order 5, 3, 1. The first two open nothing and take a frame each, so
    // nothing is open after two frames and "Next" is after four; their 3 s pauses would have held
    // it back far longer.
    ui->AddPopUiAction(3, {}, 3.0f);  // no factory at all
    RunFrames(2);
    EXPECT_TRUE(opened.empty());
    RunFrames(2);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->name(), "Next");
}

}  // namespace
