/*
 * Runs the emitter tasks that change or check one property inside a real state machine and
 * compares the emitter's running copy with the expected value. Most tests turn a task into JSON
 * with Change, hand it to Start, which loads it as a graph onto a fresh emitter, and then run
 * frames by hand. The asset made in SetUp is the baseline: tasks alter the running copy, so
 * relative changes and Reset can be measured against the asset's own numbers. The summary texts
 * are read from tasks built directly, with no graph.
 */
#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterAsset.h"
#include "bullets/NormalBulletAsset.h"
#include "bullets/tasks/FSM_BulletEmitter_ChangeBaseProperty.h"
#include "bullets/tasks/FSM_BulletEmitter_CheckBaseProperty_Condition.h"
#include "platform/engine/Application.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Resources.h"
#include "platform/graph/FSM.h"
#include "platform/graph/FSMOwner.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempResRoot.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using game::BulletEmitterProperty;
using P = BulletEmitterProperty;

// An emitter whose graph runs one action, then waits for the finish event "done" to move to "After".
class EmitterPropertyTaskTest : public testsupport::EngineTest {
protected:
    // The expectations are worked out from these start values (angle 10, count 3, speed 4): a
    // relative change of the angle by 30 must give 40. Changing a number here means redoing those
    // sums.
    void SetUp() override {
        engine::Application::SetIsPlaying(true);
        asset = engine::DataAsset::CreateInstance<game::BulletEmitterAsset>();
        asset->mEmitAngle_ = 10;
        asset->mEmitCount_ = 3;
        auto bullet = std::make_shared<game::NormalBulletAsset>();
        bullet->mStartSpeed_ = 4;
        asset->mBulletAsset_ = bullet;
    }

    // Looked up on each call, since Start replaces the emitter and every emitter has its own
    // running copy.
    game::BulletEmitterAsset* Running() const { return emitter->mRunningBulletEmitterAsset_.get(); }

    // Runs `action` (a task's JSON) in state "Run"; "done" moves to "After".
    void Start(const std::string& action, const std::string& condition = R"({"$type": "CheckEvent",
               "eventName": {"value": "done"}})") {
        // A file of its own each time: loads are cached by path.
        const std::string path = fmt::format("Graphs/T{}", ++graphs);
        // Doubled braces come out of fmt as single ones. The action and the condition are pasted
        // in as they are, so both must be complete JSON objects. The file name carries ".json",
        // while Load takes the path without it.
        res.Write(path + ".json", fmt::format(R"({{"$type": "FSM", "states": [
            {{"name": "Run", "actions": [{}], "transitions": [{{"to": "After", "condition": {}}}]}},
            {{"name": "After"}}]}})",
                                              action, condition));
        // The asset goes in before the graph is attached, so the first action already finds an
        // emitter with values to change.
        engine::GameObject* g = Make("Emitter");
        emitter = g->AddComponent<game::BulletEmitter>();
        emitter->SetBulletEmitterAsset_(asset);
        owner = g->AddComponent<engine::FSMOwner>();
        owner->SetGraph(engine::Resources::Load<engine::FSM>(path));
    }

    testsupport::TempResRoot res;
    game::BulletEmitterAsset* asset = nullptr;
    game::BulletEmitter* emitter = nullptr;
    engine::FSMOwner* owner = nullptr;
    // Counts the graphs written by one test, which gives the paths T1, T2 and so on.
    int graphs = 0;
};

// Writes the target twice, as a float and cut to a whole number, so one helper serves both kinds
// of property: 8 gives 8 and 8. The finish event is fixed to "done", which is what Start's default
// condition waits for.
std::string Change(const char* type, int property, float to, bool relative, float duration = 0, float delay = 0,
                   bool waitFinish = false) {
    return fmt::format(R"({{"$type": "{}", "mChangeProperty_": {}, "mDestChangeFloat_": {{"value": {}}},
        "mDestChangeInt_": {{"value": {}}}, "mRelativeChange_": {{"value": {}}}, "mDuration_": {{"value": {}}},
        "delay": {{"value": {}}}, "waitFinish": {{"value": {}}}, "finishEvent": {{"value": "done"}}}})",
                       type, property, to, static_cast<int>(to), relative, duration, delay, waitFinish);
}

TEST_F(EmitterPropertyTaskTest, AbsoluteAndRelativeAngleChanges) {
    struct Case {
        const char* type;
        bool relative;
        float expected;
    };
    // The two task types differ in absolute mode: for a target of 30 the first ends at 120, which
    // is 30 plus 90, and the New one at 30. In relative mode both add to the current value, 10 +
    // 30 = 40.
    const Case cases[] = {
        {"FSM_BulletEmitter_ChangeBaseProperty", false, 120},
        {"FSM_BulletEmitter_ChangeBasePropertyNew", false, 30},
        {"FSM_BulletEmitter_ChangeBaseProperty", true, 40},
        {"FSM_BulletEmitter_ChangeBasePropertyNew", true, 40},
    };
    for (const Case& c : cases) {
        Start(Change(c.type, 5, 30, c.relative));
        // One frame is enough because the duration is 0: the value is set in the first tick
        // without a tween.
        RunFrames(1);
        EXPECT_FLOAT_EQ(Running()->mEmitAngle_, c.expected) << c.type << " relative " << c.relative;
        EXPECT_FLOAT_EQ(asset->mEmitAngle_, 10);  // the shared asset is never touched
        engine::Object::DestroyImmediate(emitter->gameObject());
    }
}

TEST_F(EmitterPropertyTaskTest, RelativeTargetIsTakenAtTheStart) {
    // The target is fixed as 10 + 5 = 15 when the action starts. Taken after the 0.5 s delay it
    // would be 12 + 5 = 17. Delay and tween last 1.5 s together, so the 2 s run below is past the
    // end.
    Start(Change("FSM_BulletEmitter_ChangeBasePropertyNew", 5, 5, true, 1, 0.5f));
    RunFrames(1);
    Running()->mEmitAngle_ = 12;  // moved during the delay: the target stays 15
    RunSeconds(2);
    EXPECT_FLOAT_EQ(Running()->mEmitAngle_, 15);
}

TEST_F(EmitterPropertyTaskTest, IntegerTweensMoveInWholeSteps) {
    Start(Change("FSM_BulletEmitter_ChangeBasePropertyNew", 7, 8, false, 1));
    // The tween lasts 1 s, or 60 frames, and 70 frames run past its end.
    for (int i = 0; i < 70; ++i) {
        RunFrames(1);
        const auto v = Running()->mEmitCount_;
        // Checked in each frame, so a step below the start or beyond the target shows up even if
        // the last value is right. ASSERT stops at the first bad frame.
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 8);
    }
    EXPECT_EQ(Running()->mEmitCount_, 8);
}

TEST_F(EmitterPropertyTaskTest, ZeroDurationIgnoresTheDelay) {
    // Property 0 is the live time. If the delay of 2 s counted, the value could not have changed
    // after a single frame.
    Start(Change("FSM_BulletEmitter_ChangeBasePropertyNew", 0, 9, false, 0, 2));
    RunFrames(1);
    EXPECT_FLOAT_EQ(Running()->mLiveTime_, 9);
}

TEST_F(EmitterPropertyTaskTest, FinishEventAtTheStartOrAtTheTweenEnd) {
    // Without waitFinish the event goes out as the tween begins, so the machine leaves "Run"
    // within two frames although the tween needs 30.
    Start(Change("FSM_BulletEmitter_ChangeBasePropertyNew", 5, 50, false, 0.5f, 0, false));
    RunFrames(2);
    EXPECT_EQ(owner->currentStateName(), "After");
    engine::Object::DestroyImmediate(emitter->gameObject());

    // With waitFinish the event waits for the tween's end: 20 frames are about 0.33 s of the 0.5
    // s, 40 frames about 0.67 s.
    Start(Change("FSM_BulletEmitter_ChangeBasePropertyNew", 5, 50, false, 0.5f, 0, true));
    RunFrames(20);
    EXPECT_EQ(owner->currentStateName(), "Run");
    RunFrames(20);
    EXPECT_EQ(owner->currentStateName(), "After");
    EXPECT_FLOAT_EQ(Running()->mEmitAngle_, 50);
}

TEST_F(EmitterPropertyTaskTest, UseRandomInvertedTwiceIsUnchanged) {
    // Two runs: the state loops back to itself.
    res.Write("Graphs/T.json", R"({"$type": "FSM", "states": [{"name": "Run", "actions": [
        {"$type": "FSM_BulletEmitter_ChangeBasePropertyUseRandom", "mChangeProperty_": 2,
         "mUseInvertRandom_": {"value": true}}], "transitions": [{"to": "Run"}]}]})");
    // Built by hand rather than with Start, whose graph always puts a condition on the transition.
    // This one has none, so the state is entered again in the next frame.
    engine::GameObject* g = Make("Emitter");
    emitter = g->AddComponent<game::BulletEmitter>();
    emitter->SetBulletEmitterAsset_(asset);
    owner = g->AddComponent<engine::FSMOwner>();
    owner->SetGraph(engine::Resources::Load<engine::FSM>("Graphs/T"));
    // Each single frame is one run of the action, so the flag read after the second must be the
    // opposite of the first, whatever it started as.
    RunFrames(1);
    const bool once = Running()->mUseRandomCreateBulletAngle_;
    RunFrames(1);
    EXPECT_NE(Running()->mUseRandomCreateBulletAngle_, once);
}

TEST_F(EmitterPropertyTaskTest, ChecksCompareAsTheirPropertyKind) {
    struct Case {
        int property;
        int checkType;
        float checkFloat;
        int checkInt;
        float threshold;
        bool expected;
    };
    // Set before the emitters are made, so their running copies start with these values. The angle
    // is 0.01 away from the checked 10: outside a threshold of 0, inside one of 0.05.
    asset->mEmitAngle_ = 10.01f;
    asset->mEmitCount_ = 7;
    // In the row {7, 1, 0, 6, 5.0} the count 7 is compared with 6 and the answer stays true,
    // although a threshold of 5 would span the gap.
    const Case cases[] = {
        {5, 0, 10.0f, 0, 0.0f, false},                             // equal-to with threshold 0 needs an exact match
        {5, 0, 10.0f, 0, 0.05f, true}, {7, 0, 0, 7, 0.0f, true},   // integers: whole numbers, whatever the threshold
        {7, 1, 0, 6, 5.0f, true},      {11, 0, 0, 0, 0.0f, true},  // the start speed (4) reads 0 here
        {5, 9, 0, 0, 0.0f, true},                                  // an unknown operator answers true
    };
    for (const Case& c : cases) {
        // The wait of 100 s cannot end within the two frames run here, so a move to "After" comes
        // from the condition alone.
        Start(R"({"$type": "Wait", "waitTime": {"value": 100}})",
              fmt::format(R"({{"$type": "FSM_BulletEmitter_CheckBaseProperty_Condition", "mChangeProperty_": {},
                  "checkType": {}, "mCheckFloat_": {{"value": {}}}, "mCheckInt_": {{"value": {}}},
                  "mThreshold_": {{"value": {}}}}})",
                          c.property, c.checkType, c.checkFloat, c.checkInt, c.threshold));
        RunFrames(2);
        EXPECT_EQ(owner->currentStateName() == "After", c.expected) << c.property << " " << c.checkType;
        engine::Object::DestroyImmediate(emitter->gameObject());
    }
}

TEST_F(EmitterPropertyTaskTest, SummaryTexts) {
    game::FSM_BulletEmitter_ChangeBaseProperty change;
    change.mChangeProperty_ = P::eEmitAngle_;
    change.mDestChangeFloat_ = 30.5f;
    change.mDuration_ = 2.0f;
    change.delay = 0.5f;
    EXPECT_EQ(change.info(), "改变发射器 [发射角度] 属性 延时0.5秒后  2秒后  缓动[Linear] 变化至 30.5");
    EXPECT_EQ(change.name(), "改变发射器属性");
    EXPECT_EQ(change.category(), "*Velk/发射器");
    game::FSM_BulletEmitter_CheckBaseProperty_Condition check;
    check.mChangeProperty_ = P::eEmitCount_;
    check.mCheckInt_ = 7;
    check.checkType = engine::CompareMethod::GreaterOrEqualTo;
    EXPECT_EQ(check.info(), "发射器 [总发射次数]  >=  7");
    // 12 is one above the highest property number used in these tests, 11. An unknown number gives
    // an empty name.
    EXPECT_EQ(game::FSM_BulletEmitterAction_Base::getBulletEmitterPropertyName(static_cast<P>(12)), "");
}

TEST_F(EmitterPropertyTaskTest, ResetRestoresEveryValue) {
    Start(Change("FSM_BulletEmitter_ChangeBasePropertyNew", 5, 77, false));
    RunFrames(1);
    EXPECT_FLOAT_EQ(Running()->mEmitAngle_, 77);
    // The way back to 10 relies on the asset having kept its own value while the running copy went
    // to 77.
    emitter->Reset(true);
    EXPECT_FLOAT_EQ(Running()->mEmitAngle_, 10);
}

}  // namespace
