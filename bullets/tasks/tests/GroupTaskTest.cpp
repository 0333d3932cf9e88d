/*
 * Drives the emitter group tasks by hand, with no state machine around them. Bound ties a task to
 * the fixture's group, then the test calls Execute or Check and reads the result from the group's
 * own fields. Tasks that tween also need frames to run after Execute, and a task that is executed
 * again is mostly Reset first. Some tests cut the emitter list or drop the asset to reach the
 * guarded cases.
 */
#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterGroup.h"
#include "bullets/BulletEmitterGroupAsset.h"
#include "bullets/tasks/FSM_BulletEmitterGroup_ChangeListTimer_Action.h"
#include "bullets/tasks/FSM_BulletEmitterGroup_SwitchBulletEmitter_Action.h"
#include "bullets/tasks/FSM_BulletEmitterGroup_TestCheckListTimer_Condition.h"
#include "bullets/tasks/FSM_BulletEmitterGroup_TestDeltaTimer_Condition.h"
#include "bullets/tasks/GroupEmitterCheck.h"
#include "bullets/tasks/GroupTravelChange.h"
#include "bullets/tests/BulletsFixture.h"
#include "platform/graph/FSM.h"
#include "platform/tween/Tweens.h"

namespace {

// Tasks run by hand on one group with two emitters.
class GroupTaskTest : public bullets_test::BulletsTest {
protected:
    // The order matters: the entries must be in the asset before the emitters are created from it,
    // and the group is reset once they exist.
    void SetUp() override {
        BulletsTest::SetUp();
        asset = engine::DataAsset::CreateInstance<game::BulletEmitterGroupAsset>();
        for (int i = 0; i < 2; ++i) asset->mAllEmitters_.push_back({EmitterAsset(nullptr), {}, false, false, 0, {}});
        group = Make("Group")->AddComponent<game::BulletEmitterGroup>();
        group->mBulletEmitterGroupAsset_ = asset;
        group->CreateBulletEmitterFromBulletEmitterGroupAsset();
        group->Reset(false);
    }

    // Needed before Execute or Check, since this is where the task is given the group's object.
    // The task must be a local of the test, so that it goes before the group and graph it is bound
    // to.
    template <class T>
    T& Bound(T& task) {
        task.Bind(graph, group->gameObject(), nullptr);
        return task;
    }

    // Stays empty: it is there for the tasks to be bound to and is never run.
    engine::FSM graph;
    game::BulletEmitterGroupAsset* asset = nullptr;
    game::BulletEmitterGroup* group = nullptr;
};

TEST_F(GroupTaskTest, ListTimersAreGuardedAndTheCheckGrowsTheList) {
    game::FSM_BulletEmitterGroup_ChangeListTimer_Action change;
    Bound(change);
    change.mDestTime_ = 9;
    change.Execute();  // index -1
    EXPECT_TRUE(group->mFSMTimers.empty());
    group->mFSMTimers = {1, 2};
    // Index 2 is the first one outside a list of two. The action neither writes nor grows the
    // list.
    change.mCheckIndex_ = 2;
    change.Execute();
    EXPECT_EQ(group->mFSMTimers, (std::vector<int>{1, 2}));

    group->mFSMTimers.clear();
    game::FSM_BulletEmitterGroup_TestCheckListTimer_Condition check;
    Bound(check);
    EXPECT_FALSE(check.Check());  // -1: no growth
    EXPECT_TRUE(group->mFSMTimers.empty());
    // Unlike the action, the check fills the list up to its index: 3 on an empty list gives four
    // zeros, and the new 0 equals the default time of 0.
    check.mCheckIndex_ = 3;
    EXPECT_TRUE(check.Check());
    EXPECT_EQ(group->mFSMTimers, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(check.info(), "判定时间List<int>[3]=0");
}

TEST_F(GroupTaskTest, DeltaTimerEqualsWithinItsThreshold) {
    game::FSM_BulletEmitterGroup_TestDeltaTimer_Condition check;
    Bound(check);
    // The gap of 0.02 is inside a threshold of 0.05 and outside one of 0.
    group->mDeltaTimer_ = 1.02f;
    check.mCheckTime_ = 1.0f;
    check.mThreshold_ = 0.05f;
    EXPECT_TRUE(check.Check());
    check.mThreshold_ = 0.0f;
    EXPECT_FALSE(check.Check());
    EXPECT_EQ(check.info(), "判定时间 == 1");
}

TEST_F(GroupTaskTest, TurnsTweenOneFrameShortOfTheirCountOnEveryRun) {
    game::FSM_BulletEmitterGroup_ChangeMoveAngle_Action turn;
    Bound(turn);
    // The time is a count of steps of 0.016 s. The text shows all ten, 0.16 s, while the tween
    // lasts nine, 0.144 s.
    turn.mTime_ = 10;
    turn.mValue_ = 90;
    turn.mWaitEndAction_ = false;
    // Repeated because a shortened count written back into mTime_ would make each run shorter than
    // the last.
    for (int run = 0; run < 3; ++run) {
        group->mMoveAngle_ = 0;
        turn.Reset();
        turn.Execute();
        // Stops one frame before the tween's end, so the angle must still be short of 90. Two more
        // frames carry it past.
        RunSeconds(0.144 - 1.0 / 60);
        EXPECT_LT(group->mMoveAngle_, 90) << run;
        RunSeconds(2.0 / 60);
        EXPECT_FLOAT_EQ(group->mMoveAngle_, 90) << run;
    }
    EXPECT_EQ(turn.mTime_, 10);
    EXPECT_NEAR(group->transform()->eulerAngles().z, 270, 1e-3);
    EXPECT_EQ(turn.info(), "改变发射器组移动角度 0.16秒 变化至 90");

    // A count of 1 less one leaves no time for a tween, so the relative turn lands inside Execute:
    // 90 + 90 = 180.
    turn.mTime_ = 1;
    turn.mIsRelativeChange_ = true;
    turn.Reset();
    turn.Execute();
    EXPECT_FLOAT_EQ(group->mMoveAngle_, 180);  // at once
}

TEST_F(GroupTaskTest, SpeedsAreInEditorUnitsAndWaitForTheirTween) {
    game::FSM_BulletEmitterGroup_ChangeMoveSpeed_Action speed;
    Bound(speed);
    speed.mTime_ = 1;
    speed.mValue_ = 100;
    speed.Execute();
    // One editor unit is 0.0036, so 100 becomes 0.36.
    EXPECT_NEAR(group->mMoveSpeed_, 0.36f, 1e-6);

    group->mMoveSpeed_ = 0.5f;
    speed.mTime_ = 30;
    speed.mValue_ = -100;
    speed.mIsRelativeChange_ = true;
    speed.Reset();
    // mWaitEndAction_ keeps its default here, and the task reports Running until the tween is
    // over. The end value is 0.5 - 100 × 0.0036 = 0.14.
    EXPECT_EQ(speed.Execute(), engine::Status::Running);
    RunSeconds(1);
    EXPECT_NEAR(group->mMoveSpeed_, 0.14f, 1e-5);
    EXPECT_EQ(speed.status(), engine::Status::Success);
}

TEST_F(GroupTaskTest, SwitchesWithAndWithoutResetAndChecksOnShortLists) {
    game::FSM_BulletEmitterGroup_SwitchBulletEmitter_Action sw;
    Bound(sw);
    game::BulletEmitter* e1 = group->mBulletEmitterObjects_[1].get();
    struct Case {
        bool active, reset;
    };
    for (const Case c : {Case{false, true}, Case{true, true}, Case{false, false}}) {
        sw.mIndex_ = 1;
        sw.mActive_ = c.active;
        sw.mResetEmitter_ = c.reset;
        // A marker value: it survives a switch without reset and is replaced by a switch with one.
        e1->mRunningBulletEmitterAsset_->mEmitAngle_ = 55;
        sw.Reset();
        sw.Execute();
        EXPECT_EQ(e1->mIsActived_, c.active);
        EXPECT_EQ(e1->mRunningBulletEmitterAsset_->mEmitAngle_ == 55, !c.reset);
    }
    sw.mIndex_ = 5;
    sw.Reset();
    sw.Execute();  // outside: nothing
    EXPECT_EQ(sw.info(), "关闭 <color=#6633cc>5</color> 号发射器 ");

    game::FSM_BulletEmitterGroup_CheckBulletEmitterActived_Condition actived;
    Bound(actived);
    actived.mIndex_ = 0;
    EXPECT_TRUE(actived.Check());
    group->mBulletEmitterObjects_.resize(0);  // the asset has the entry, the list not yet
    EXPECT_FALSE(actived.Check());
    // With no asset the exist check answers false for its index.
    group->mBulletEmitterGroupAsset_ = nullptr;
    game::FSM_BulletEmitterGroup_CheckBulletEmitterExist_Condition exist;
    Bound(exist);
    EXPECT_FALSE(exist.Check());
}

}  // namespace
