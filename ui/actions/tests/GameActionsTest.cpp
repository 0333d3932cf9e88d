/*
 * Builds small action trees in code or from JSON, plays them frame by frame, and checks when
 * things happen and what they leave behind. The factory functions make children with fixed
 * settings; a test pushes these into a sequence, calls Run on a target and steps time with RunTo.
 * Timing is judged through log marks: a mark must be absent just before its moment and present
 * just after. The last tests play nothing and check how actions are found in the registry and
 * which fields a clone keeps.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/support/UiTest.h"
#include "ui/actions/ActionScale.h"
#include "ui/actions/ActionSequence.h"
#include "ui/actions/Action_Common_CustomLog.h"
#include "ui/actions/Action_Common_RemoveWindow.h"
#include "ui/actions/Action_GameObject_ActivateOrDeActivate.h"
#include "ui/actions/Action_Transform_Move.h"
#include "ui/actions/GameActionManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <set>
#include <string>

namespace {

using engine::GameObject;
using namespace game;

// Creates an action of kind K with its three timing fields set. With the defaults it is appended
// without a delay; Act<ActionSequence>(2) gives an appended sequence with a 2 s delay. K must
// expose these fields publicly.
template <class K>
std::unique_ptr<K> Act(float delay = 0, bool parallel = false, float at = 0) {
    auto a = std::make_unique<K>();
    a->delayTime_ = delay;
    a->isParallel_ = parallel;
    a->parallelTime_ = at;
    return a;
}
// Scales to the absolute size (2, 2, 2). Linear easing keeps the scale proportional to elapsed
// time, so a test can work out the value expected halfway.
std::unique_ptr<ActionScale> Scale(float duration, bool parallel = false, float at = 0) {
    auto a = Act<ActionScale>(0, parallel, at);
    a->duration_ = duration;
    a->relative_ = false;
    a->scale_ = engine::Vector3(2, 2, 2);
    a->easeType_ = engine::Ease::Linear;
    return a;
}
// A child that only logs its text, so log.Count(text) tells whether the sequence has reached it
// and how often.
std::unique_ptr<Action_Common_CustomLog> Mark(const std::string& text, bool parallel = false, float at = 0) {
    auto a = Act<Action_Common_CustomLog>(0, parallel, at);
    a->logInfo = text;
    return a;
}

class GameActionsTest : public testsupport::UiTest {
protected:
    // Runs until `seconds` of real time have passed since the start of the test's play.
    void RunTo(double seconds) {
        // The target time counts from the start of the test, not from the last call: RunTo(1.55)
        // after RunTo(1.45) plays six more frames. The small tolerance absorbs rounding in the
        // repeated sum of 1/60, which could otherwise cost an extra frame.
        while (played_ + 1e-9 < seconds) {
            RunFrames(1);
            played_ += 1.0 / 60.0;
        }
    }
    // Starts at zero for each test, because GoogleTest builds a new fixture object every time.
    double played_ = 0;
};

TEST_F(GameActionsTest, AppendedAndInsertedChildrenKeepTheirTimes) {
    ActionSequence root;
    root.tweenList_.push_back(Mark("at 1.5", true, 1.5f));  // first child, still at 1.5 s
    root.tweenList_.push_back(Scale(1));                    // A: 0..1
    root.tweenList_.push_back(Scale(2, true, 0.5f));        // B: 0.5..2.5
    root.tweenList_.push_back(Mark("C starts"));            // after the latest end: 2.5
    root.tweenList_.push_back(Scale(1));                    // C: 2.5..3.5
    root.tweenList_.push_back(Mark("C ends"));
    ASSERT_TRUE(root.Run(Make("Target"), nullptr));

    // Each mark is probed 0.05 s, or three frames, before and after its due time, which leaves
    // room for a frame of slack. A count of exactly 1 also shows that it did not fire twice.
    RunTo(1.45);
    EXPECT_EQ(log.Count("at 1.5"), 0);
    RunTo(1.55);
    EXPECT_EQ(log.Count("at 1.5"), 1);
    RunTo(2.45);
    EXPECT_EQ(log.Count("C starts"), 0);
    RunTo(2.55);
    EXPECT_EQ(log.Count("C starts"), 1);
    RunTo(3.45);
    EXPECT_EQ(log.Count("C ends"), 0);
    RunTo(3.55);
    EXPECT_EQ(log.Count("C ends"), 1);
}

TEST_F(GameActionsTest, RootDelayIsIgnoredNestedDelayIsNot) {
    ActionSequence root;
    // If this delay were honoured, the "root" mark would come at 2 s; the test expects it by 0.05
    // s.
    root.delayTime_ = 2;
    root.tweenList_.push_back(Mark("root"));
    // The same 2 s on a nested sequence does count: its mark is missing at 1.95 s and there at
    // 2.05 s.
    auto nested = Act<ActionSequence>(2);
    nested->tweenList_.push_back(Mark("nested"));
    root.tweenList_.push_back(std::move(nested));
    root.Run(Make("Target"), nullptr);
    RunTo(0.05);
    EXPECT_EQ(log.Count("root"), 1);
    RunTo(1.95);
    EXPECT_EQ(log.Count("nested"), 0);
    RunTo(2.05);
    EXPECT_EQ(log.Count("nested"), 1);
}

TEST_F(GameActionsTest, YoyoLoopsOfANestedSequencePlayBeforeTheParentGoesOn) {
    GameObject* target = Make("Target");
    ActionSequence root;
    auto loop = Act<ActionSequence>();
    // Three one-second passes: up to 2, back to the starting scale, up to 2 again. The parent's
    // next child is therefore due at 3 s.
    loop->loopTime_ = 3;
    loop->loopType_ = engine::LoopType::Yoyo;
    loop->tweenList_.push_back(Scale(1));
    root.tweenList_.push_back(std::move(loop));
    root.tweenList_.push_back(Mark("after loops"));
    root.Run(target, nullptr);

    RunTo(1.5);
    // Half of the second pass is done, so the scale is 2 - 0.5 = 1.5. One frame changes it by
    // about 0.017, so the tolerance allows about three frames of drift.
    EXPECT_NEAR(target->transform()->localScale().x, 1.5f, 0.05f);  // on the way back
    RunTo(2.95);
    EXPECT_EQ(log.Count("after loops"), 0);
    RunTo(3.05);
    EXPECT_EQ(log.Count("after loops"), 1);
    // An odd number of yoyo passes ends on the target value; with two or four it would end back at
    // the start.
    EXPECT_NEAR(target->transform()->localScale().x, 2.0f, 1e-3f);
}

TEST_F(GameActionsTest, EmptyRootLastsATenthAndNoTargetPlaysNothing) {
    ActionSequence empty;
    bool done = false;
    engine::Sequence s = empty.Run(Make("Target"), nullptr);
    ASSERT_TRUE(s);
    // Attaching the callback after Run is early enough, since the sequence finishes only in a
    // later frame.
    s.OnComplete([&] { done = true; });
    // Whole frames are played, so this stops after five of them (0.083 s) and the next call after
    // eight (0.133 s), on either side of 0.1 s.
    RunTo(0.08);
    EXPECT_FALSE(done);
    RunTo(0.12);
    EXPECT_TRUE(done);
    // The returned handle tests false when there is no target to play on.
    EXPECT_FALSE(empty.Run(nullptr, nullptr));
}

TEST_F(GameActionsTest, OneAxisMoveAndToggleKinds) {
    GameObject* target = Make("Target");
    target->transform()->SetLocalPosition(engine::Vector3(1, 2, 3));
    ActionSequence root;
    auto move = Act<Action_Transform_Move>();
    move->separateCoordinateAxis_ = true;
    move->axisType_ = Action_Transform_Move::AxisType::Y;
    // Only y is driven, so (1, 2, 3) must become (1, 10, 3) with x and z untouched.
    move->separateAxisValue_ = 10;
    move->relative_ = false;
    move->duration_ = 0.5f;
    root.tweenList_.push_back(std::move(move));
    auto toggle = Act<Action_GameObject_ActivateOrDeActivate>();
    // With reverseSet the action flips the current active state instead of setting a fixed one, so
    // two runs in a row give opposite results.
    toggle->reverseSet = true;
    GameObject* child = Make("Child", target->transform());
    child->SetActive(false);
    ActionSequence flip;
    flip.tweenList_.push_back(std::move(toggle));

    root.Run(target, nullptr);
    flip.Run(child, nullptr);
    RunTo(0.6);
    EXPECT_EQ(target->transform()->localPosition(), engine::Vector3(1, 10, 3));
    EXPECT_TRUE(child->activeSelf());
    // The same sequence object is run a second time, which shows that playing does not use up its
    // children.
    flip.Run(child, nullptr);
    RunTo(0.7);
    EXPECT_FALSE(child->activeSelf());
}

// Two actions share one description, and the second also holds a child of a kind that does not
// exist.
constexpr const char* kDuplicateRegistry = R"({"$type": "GameActions", "m_Actions": [
  {"m_Name": "One", "m_Description": "Same", "m_Action": {"tweenList_": [
     {"$type": "Action_Common_CustomLog", "logInfo": "first"}]}},
  {"m_Name": "Two", "m_Description": "Same", "m_Action": {"tweenList_": [
     {"$type": "Action_Common_CustomLog", "logInfo": "second"}, {"$type": "NoSuchKind"}]}}]})";

TEST_F(GameActionsTest, DuplicateDescriptionFindsTheFirstAndLogsOnce) {
    res.Write("VELKData/GameActions.json", kDuplicateRegistry);
    auto* m = GameActionManager::GetInstance();
    // Loads the registry, so the JSON has to be written before this call.
    m->InitWhenGameActionRefresh();
    // The logged number counts both entries, the one with the repeated description included.
    EXPECT_EQ(log.Count("[GameActionManager]InitWhenGameActionRefresh 2"), 1);
    EXPECT_EQ(log.Count("GameAction 描述重复:Same"), 1);
    EXPECT_EQ(m->GetAllActionsDescription(), (std::vector<std::string>{"Same"}));
    GameAction* found = m->GetActionByDescription("Same");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->m_Name, "One");
    // The repeated description hides "Two" from lookup by description only; by name it is still
    // found.
    EXPECT_EQ(m->GetActionByName("Two")->m_Action.getActionCount(), 1);  // the unknown kind was skipped
    EXPECT_TRUE(m->IsActionDescriptionNotRegisted("Other"));
}

// Each kind read from `json`, then cloned: the fields that differ between the two, by name.
std::set<std::string> FieldsLostByClone(const char* json) {
    engine::ReadContext read("clone-case");
    std::unique_ptr<ActionBase> original;
    engine::ReadValue(nlohmann::json::parse(json), original, read);
    // An unreadable case yields a name that no expected set contains, so it fails instead of
    // passing as a clone that lost nothing.
    if (!original) return {"<unread>"};
    engine::WriteContext write;
    const nlohmann::json before = engine::WriteValue(original, write);
    const nlohmann::json after = engine::WriteValue(original->Clone(), write);
    std::set<std::string> lost;
    for (const auto& [key, value] : before.items())
        if (after.value(key, nlohmann::json()) != value) lost.insert(key);
    return lost;
}

TEST_F(GameActionsTest, ClonesKeepEveryFieldButTheKindsExceptions) {
    struct CloneCase {
        const char* json;
        std::set<std::string> lost;
    };
    // A field can only show up as lost if its JSON value differs from what a fresh object holds,
    // so the cases set flags such as ignoreTimeScale_ to false.
    const CloneCase cases[] = {
        {R"({"$type": "Action_Transform_Move", "position_": [1, 2, 3], "duration_": 2, "axisType_": 1,
             "delayTime_": 0.5, "easeType_": "InBack", "splitStr_": "x", "ignoreTimeScale_": false})",
         {"ignoreTimeScale_"}},
        {R"({"$type": "Action_Common_PlaySoundEx", "mUsePathPlay_": true, "clipPathes": ["a", "b"],
             "mEffectByTimeScale_": false})",
         {"mEffectByTimeScale_"}},
        {R"({"$type": "Action_Common_ChangeWindowVisibleStatus", "isActive": true, "isCurrentWindow": true,
             "windowName_": "Shop", "layerName_": "PopUp", "delayTime_": 1})",
         {"isCurrentWindow"}},
        {R"({"$type": "Action_Common_NotifyWindowRunOutAction", "windowName_": "Shop", "layerName_": "PopUp",
             "delayTime_": 1, "isParallel_": true, "splitStr_": "x"})",
         {"delayTime_", "isParallel_", "splitStr_"}},
        {R"({"$type": "ActionSequence", "loopTime_": 2, "ignoreTimeScale_": false, "tweenList_": [
             {"$type": "Action_Common_CustomLog", "logInfo": "hi"}, {"$type": "ActionScale", "duration_": 3}]})",
         {"ignoreTimeScale_"}},
    };
    for (const CloneCase& c : cases) EXPECT_EQ(FieldsLostByClone(c.json), c.lost) << c.json;
}

TEST_F(GameActionsTest, CopiesTakeNoClockFlag) {
    ActionSequence original;
    original.ignoreTimeScale_ = false;
    original.loopTime_ = 2;
    auto scale = Scale(1);
    scale->ignoreTimeScale_ = false;
    original.tweenList_.push_back(std::move(scale));
    auto copy = original.Clone();
    auto& seq = static_cast<ActionSequence&>(*copy);
    // The flag comes back true although the original had it false, while loopTime_ below is
    // carried over.
    EXPECT_TRUE(seq.ignoreTimeScale_);
    EXPECT_EQ(seq.loopTime_, 2);
    ASSERT_EQ(seq.getActionCount(), 1);
    // The children are cloned as well, and each child's flag is reset in the same way.
    EXPECT_TRUE(static_cast<ActionScale&>(*seq.tweenList_[0]).ignoreTimeScale_);
    EXPECT_EQ(static_cast<ActionScale&>(*seq.tweenList_[0]).duration_, 1);
}

}  // namespace
