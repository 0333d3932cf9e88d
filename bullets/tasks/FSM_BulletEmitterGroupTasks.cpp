// The emitter-group tasks and their registration.
#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterGroupAsset.h"
#include "bullets/tasks/FSM_BulletEmitterGroup_ChangeDeltaTimer_Action.h"
#include "bullets/tasks/FSM_BulletEmitterGroup_ChangeListTimer_Action.h"
#include "bullets/tasks/FSM_BulletEmitterGroup_ChangeTimer_Action.h"
#include "bullets/tasks/FSM_BulletEmitterGroup_SwitchBulletEmitter_Action.h"
#include "bullets/tasks/FSM_BulletEmitterGroup_TestCheckListTimer_Condition.h"
#include "bullets/tasks/FSM_BulletEmitterGroup_TestCheckTimer_Condition.h"
#include "bullets/tasks/FSM_BulletEmitterGroup_TestDeltaTimer_Condition.h"
#include "bullets/tasks/GroupEmitterCheck.h"
#include "bullets/tasks/GroupTravelChange.h"
#include "bullets/tasks/TaskFieldAttributes.h"
#include "platform/engine/StringFormat.h"
#include "platform/tween/Tweens.h"

namespace game {

using engine::StringFormat;

namespace {

// The object's z turned to 360 - angle, x and y kept: the group's travel is clockwise from +x.
void FaceTravel(BulletEmitterGroup* group, float angle) {
    // The angle is not wrapped first, since a rotation repeats every 360 degrees: 90 gives z =
    // 270, 0 gives 360 (the same facing as 0), and 450 gives -90, which again faces as 270 does.
    engine::Transform* t = group->transform();
    const engine::Vector3 e = t->eulerAngles();
    t->SetRotation(engine::Quaternion::Euler({e.x, e.y, 360 - angle}));
}

}  // namespace

void FSM_BulletEmitterGroup_ChangeTimer_Action::OnExecute() {
    // The end call stands outside the test, so without a group nothing is written but the action
    // still finishes in this call and the graph is not held up.
    if (BulletEmitterGroup* g = agent()) g->mTimer_ = mDestTime_.value();
    EndAction(true);
}

std::string FSM_BulletEmitterGroup_ChangeTimer_Action::info() const {
    return StringFormat::Format("改变判定时间为 {0}", mDestTime_.ToString());
}

void FSM_BulletEmitterGroup_ChangeDeltaTimer_Action::OnExecute() {
    // Writes the float counter read by the delta-timer condition; the int counter of the plain
    // timer tasks is left as it was.
    if (BulletEmitterGroup* g = agent()) g->mDeltaTimer_ = mDestTime_.value();
    EndAction(true);
}

std::string FSM_BulletEmitterGroup_ChangeDeltaTimer_Action::info() const {
    return StringFormat::Format("改变判定时间为 {0}", mDestTime_.ToString());
}

void FSM_BulletEmitterGroup_ChangeListTimer_Action::OnExecute() {
    BulletEmitterGroup* g = agent();
    // This action does not lengthen the list; the list-timer condition does that when it checks an
    // index. With two entries, index 2 is ignored here until such a check has made a third. The
    // default index of -1 fails the first bound.
    if (g && mCheckIndex_ >= 0 && mCheckIndex_ < static_cast<int>(g->mFSMTimers.size()))
        g->mFSMTimers[static_cast<size_t>(mCheckIndex_)] = mDestTime_;
    EndAction(true);
}

std::string FSM_BulletEmitterGroup_ChangeListTimer_Action::info() const {
    // Arguments are matched by number, not by their order in the text: time 60 and index 3 put the
    // 3 in the brackets and the 60 at the end.
    return StringFormat::Format("改变判定时间List<int>[{1}]为 {0}", mDestTime_, mCheckIndex_);
}

// Shared last step of the angle and speed changes. Without waiting, the action ends now while the
// tween runs on by itself. An empty tween handle also ends it now, since no completion callback
// could come from it; otherwise the action stays open until the tween completes.
void GroupTravelChange::EndWith(const engine::Tween& tween) {
    if (!mWaitEndAction_ || !tween) {
        EndAction(true);
        return;
    }
    tween.OnComplete(EndActionLater());
}

// The figures are the ones entered, not the ones run: mValue_ is shown before the speed task
// scales it, and the time counts all mTime_ frames, though the angle tween uses one fewer.
std::string GroupTravelChange::InfoText(const char* subject) const {
    return StringFormat::Format("{0} {1}秒 {2} {3}", subject,
                                mTime_ * 0.016,  // in double: the text shows 0.16, not 0.16000001
                                mIsRelativeChange_ ? "相对变化至" : "变化至", mValue_);
}

void GroupTravelChange::Reflect(engine::TypeBuilder<GroupTravelChange>& t) {
    using C = GroupTravelChange;
    t.Base<FSM_BulletEmitterGroupAction_Base>();
    // mValue_ is left to the derived tasks, which register the same inherited field with an angle
    // label or a speed label.
    t.Field("mIsRelativeChange_", &C::mIsRelativeChange_).With(Label("是否相对变化:"));
    t.Field("mTime_", &C::mTime_).With(Label("变化时间(帧数):"));
    t.Field("mWaitEndAction_", &C::mWaitEndAction_).With(Label("等待动作完成:"));
}

void FSM_BulletEmitterGroup_ChangeMoveAngle_Action::Reflect(
    engine::TypeBuilder<FSM_BulletEmitterGroup_ChangeMoveAngle_Action>& t) {
    t.Base<GroupTravelChange>();
    t.Field("mValue_", &GroupTravelChange::mValue_).With(Label("角度变化值:"));
}

void FSM_BulletEmitterGroup_ChangeMoveSpeed_Action::Reflect(
    engine::TypeBuilder<FSM_BulletEmitterGroup_ChangeMoveSpeed_Action>& t) {
    t.Base<GroupTravelChange>();
    t.Field("mValue_", &GroupTravelChange::mValue_).With(Label("速度变化值:"));
}

void FSM_BulletEmitterGroup_ChangeMoveAngle_Action::OnExecute() {
    BulletEmitterGroup* g = agent();
    if (!g) {
        EndAction(true);
        return;
    }
    // A relative goal is fixed here, from the angle at the start, and is not wrapped: 350 plus 20
    // gives 370, so the tween passes through 360 and goes on instead of swinging back to 10.
    const float goal = mIsRelativeChange_ ? g->mMoveAngle_ + mValue_ : mValue_;
    // One frame less than 1 would leave a tween of no length, so the angle and the facing are set
    // directly and the action ends whatever mWaitEndAction_ says.
    if (mTime_ == 1) {
        g->mMoveAngle_ = goal;
        FaceTravel(g, goal);
        EndAction(true);
        return;
    }
    // One frame shorter than asked, every run alike.
    const int frames = mTime_ - 1;
    // The callbacks below run on later frames, so they capture this Ref and test it each time: an
    // empty one reads as 0 and is not written to.
    const engine::Ref<BulletEmitterGroup> group = g;
    // With mTime_ 10 and a turn from 0 to 90, the tween lasts 9 frame lengths, about 10 degrees
    // for each, at an even rate because of the linear ease. Its id is the group's game object,
    // which the speed tween does not set.
    const engine::Tween tween = engine::Tweens::To([group] { return group ? group->mMoveAngle_ : 0.0f; },
                                                   [group](float v) {
                                                       if (!group) return;
                                                       group->mMoveAngle_ = v;
                                                       // Turning the object with each new value keeps its
                                                       // facing in step with its travel during the whole
                                                       // tween, not just at the end.
                                                       FaceTravel(group.get(), v);
                                                   },
                                                   goal, static_cast<float>(frames) * kFrameSeconds)
                                    .SetEase(engine::Ease::Linear)
                                    .SetLink(g)
                                    .SetId(g->gameObject());
    EndWith(tween);
}

void FSM_BulletEmitterGroup_ChangeMoveSpeed_Action::OnExecute() {
    BulletEmitterGroup* g = agent();
    if (!g) {
        EndAction(true);
        return;
    }
    // Only the entered value is scaled. mMoveSpeed_ already holds scaled units, so it has to be
    // added after the multiplication; adding it before would scale the current speed a second
    // time.
    float goal = mValue_ * kSpeedUnit;
    if (mIsRelativeChange_) goal += g->mMoveSpeed_;
    // A one-frame change needs no tween: the speed is in place before this call returns.
    if (mTime_ == 1) {
        g->mMoveSpeed_ = goal;
        EndAction(true);
        return;
    }
    // Untagged: a group freeze leaves it running.
    const engine::Ref<BulletEmitterGroup> group = g;
    // Runs for the full mTime_ frames, where the angle change takes one off, and names no ease, so
    // the tween library's default applies. No facing update is needed, as speed does not alter
    // direction.
    const engine::Tween tween = engine::Tweens::To([group] { return group ? group->mMoveSpeed_ : 0.0f; },
                                                   [group](float v) {
                                                       if (group) group->mMoveSpeed_ = v;
                                                   },
                                                   goal, static_cast<float>(mTime_) * kFrameSeconds)
                                    .SetLink(g);
    EndWith(tween);
}

void FSM_BulletEmitterGroup_SwitchBulletEmitter_Action::OnExecute() {
    BulletEmitterGroup* g = agent();
    const int index = mIndex_.value();
    // The range test covers the index alone; the slot it names can still be empty, hence the
    // second test on the pointer.
    if (g && index >= 0 && index < g->GetEmitterCount()) {
        if (BulletEmitter* e = g->mBulletEmitterObjects_[static_cast<size_t>(index)].get()) {
            const bool active = mActive_.value();
            e->mIsActived_ = active;
            if (mResetEmitter_.value()) {
                e->Reset(true);
                // Set again so that the requested state stands whatever Reset leaves in the flag:
                // with mActive_ false and a reset asked for, the emitter ends up reset and off.
                e->mIsActived_ = active;
            }
        }
    }
    EndAction(true);
}

std::string FSM_BulletEmitterGroup_SwitchBulletEmitter_Action::info() const {
    const char* reset = mResetEmitter_.value() ? "并重置发射器" : "";
    return StringFormat::Format(
        mActive_.value() ? "激活 {0} 号发射器 {1}" : "关闭 <color=#6633cc>{0}</color> 号发射器 {1}", mIndex_.ToString(),
        reset);
}

bool FSM_BulletEmitterGroup_TestCheckTimer_Condition::OnCheck() {
    const BulletEmitterGroup* g = agent();
    // A missing group counts as a timer of 0, so EqualTo with a target of 0 holds even then. The
    // list check further down answers false in that case.
    return engine::OperationTools::Compare(g ? g->mTimer_ : 0, mCheckTime_.value(), checkType);
}

std::string FSM_BulletEmitterGroup_TestCheckTimer_Condition::info() const {
    return "判定时间(int)" + engine::OperationTools::GetCompareString(checkType) + mCheckTime_.ToString();
}

bool FSM_BulletEmitterGroup_TestDeltaTimer_Condition::OnCheck() {
    const BulletEmitterGroup* g = agent();
    // The threshold gives equality some room, as a float sum of frame times seldom lands on the
    // exact target: with target 1 and threshold 0.02, a counter at 1.01 counts as equal.
    return engine::OperationTools::Compare(g ? g->mDeltaTimer_ : 0.0f, mCheckTime_.value(), checkType,
                                           mThreshold_.value());
}

std::string FSM_BulletEmitterGroup_TestDeltaTimer_Condition::info() const {
    return "判定时间" + engine::OperationTools::GetCompareString(checkType) + mCheckTime_.ToString();
}

bool FSM_BulletEmitterGroup_TestCheckListTimer_Condition::OnCheck() {
    BulletEmitterGroup* g = agent();
    // Negative indices must go before the cast: -1 as size_t is the largest value there is, and
    // the code below would use it as a list position.
    if (!g || mCheckIndex_ < 0) return false;
    const auto index = static_cast<size_t>(mCheckIndex_);
    // Reading has a lasting effect on the group: index 3 on a list of one entry adds three zeros
    // and makes the size 4. From then on ChangeListTimer can write that index, and a check against
    // 0 holds right after the growth.
    if (g->mFSMTimers.size() <= index) g->mFSMTimers.resize(index + 1, 0);
    return g->mFSMTimers[index] == mCheckTime_;
}

std::string FSM_BulletEmitterGroup_TestCheckListTimer_Condition::info() const {
    return StringFormat::Format("判定时间List<int>[{0}]=", mCheckIndex_) + std::to_string(mCheckTime_);
}

bool FSM_BulletEmitterGroup_CheckBulletEmitterExist_Condition::OnCheck() {
    const BulletEmitterGroup* g = agent();
    // Asks the group's asset, not its list of live emitters, so a true answer does not mean that
    // an emitter object is there. The order of the tests keeps a missing group or asset from being
    // dereferenced.
    return g && g->mBulletEmitterGroupAsset_ && g->mBulletEmitterGroupAsset_->IsEmitterExist(mIndex_.value());
}

std::string FSM_BulletEmitterGroup_CheckBulletEmitterExist_Condition::info() const {
    return StringFormat::Format("发射器 {0} 号存在", mIndex_.ToString());
}

bool FSM_BulletEmitterGroup_CheckBulletEmitterActived_Condition::OnCheck() {
    const BulletEmitterGroup* g = agent();
    const int index = mIndex_.value();
    if (!g || !g->mBulletEmitterGroupAsset_ || !g->mBulletEmitterGroupAsset_->IsEmitterExist(index)) return false;
    // The asset has been asked so far, but the flag sits on the live object, so the index must
    // also fit the live list, whose length is checked separately.
    if (index >= g->GetEmitterCount()) return false;
    const BulletEmitter* e = g->mBulletEmitterObjects_[static_cast<size_t>(index)].get();
    // An empty slot counts as not active.
    return e && e->mIsActived_;
}

std::string FSM_BulletEmitterGroup_CheckBulletEmitterActived_Condition::info() const {
    return StringFormat::Format("发射器 {0} 号激活", mIndex_.ToString());
}

}  // namespace game

// The macros stand at global scope and take qualified names. GroupTravelChange is only a shared
// base and has no line here; the two tasks derived from it do.
ENGINE_REGISTER_TASK(game::FSM_BulletEmitterGroup_ChangeTimer_Action)
ENGINE_REGISTER_TASK(game::FSM_BulletEmitterGroup_ChangeDeltaTimer_Action)
ENGINE_REGISTER_TASK(game::FSM_BulletEmitterGroup_ChangeListTimer_Action)
ENGINE_REGISTER_TASK(game::FSM_BulletEmitterGroup_ChangeMoveAngle_Action)
ENGINE_REGISTER_TASK(game::FSM_BulletEmitterGroup_ChangeMoveSpeed_Action)
ENGINE_REGISTER_TASK(game::FSM_BulletEmitterGroup_SwitchBulletEmitter_Action)
ENGINE_REGISTER_TASK(game::FSM_BulletEmitterGroup_TestCheckTimer_Condition)
ENGINE_REGISTER_TASK(game::FSM_BulletEmitterGroup_TestDeltaTimer_Condition)
ENGINE_REGISTER_TASK(game::FSM_BulletEmitterGroup_TestCheckListTimer_Condition)
ENGINE_REGISTER_TASK(game::FSM_BulletEmitterGroup_CheckBulletEmitterExist_Condition)
ENGINE_REGISTER_TASK(game::FSM_BulletEmitterGroup_CheckBulletEmitterActived_Condition)
