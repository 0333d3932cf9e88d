// The target search shared by the facing and dash tasks, the three tasks, and their registration.
#include "bullets/tasks/FSM_FaceToObject_Action.h"
#include "bullets/tasks/FSM_FaceToObject_ActionEx.h"
#include "bullets/tasks/FSM_GoAndBackToObject.h"
#include "bullets/tasks/TaskFieldAttributes.h"
#include "framework/GlobleUtil.h"
#include "framework/VectorExtension.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Log.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/graph/Graph.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Physics2D.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <climits>
#include <cmath>

namespace game {

namespace {

// Squared distances are kept as whole numbers; ones past the int range saturate.
int Truncated(float d) {
    // The negated test also catches NaN, which fails every comparison, so neither it nor a value
    // below the range reaches the cast, where it would be undefined behaviour.
    if (!(d > static_cast<float>(INT_MIN))) return INT_MIN;
    // As a float the literal rounds up to 2147483648, so `>=` stops the first value that no longer
    // fits; the largest float below it, 2147483520, still casts.
    if (d >= 2147483647.0f) return INT_MAX;
    return static_cast<int>(d);
}

int LayerMask(int layer) {
    // Layer 8 gives 256. The `& 31` keeps the shift within 0 to 31, so layer 32 wraps to bit 0,
    // and shifting an unsigned 1 lets layer 31 reach the top bit.
    return static_cast<int>(1u << (static_cast<unsigned>(layer) & 31));
}

float TurnFraction(float rate) {
    // A share of the angle that remains, not a fixed step: rate 5 in a 0.02 s frame turns 0.1 of
    // it, and from rate 50 upward the turn completes in that frame.
    return engine::Mathf::Clamp01(rate * static_cast<float>(engine::Time::deltaTime()));
}

// The hits' object positions, reused from search to search.
std::vector<engine::Vector3>& Positions() {
    // One list serves both the 2D and the 3D search, so its contents hold only until the next
    // pick; keep no reference to it across searches.
    static std::vector<engine::Vector3> positions;
    return positions;
}

template <class C>
C* PickAmong(TargetSearchAction::SerchType type, const engine::Vector3& from, std::span<engine::Ref<C>> hits) {
    std::vector<engine::Vector3>& at = Positions();
    at.clear();
    for (const auto& h : hits) {
        const C* c = h.get();
        // An empty ref still gets an entry, because `Pick` returns an index that must fit `hits`
        // as well. If that entry is picked the result is null, which the callers treat as no
        // target.
        at.push_back(c ? c->transform()->position() : from);
    }
    const int i = TargetSearchAction::Pick(type, from, at);
    return i < 0 ? nullptr : hits[static_cast<std::size_t>(i)].get();
}

}  // namespace

const std::vector<std::pair<std::string, TargetSearchAction::SerchType>>& TargetSearchAction::SerchTypeNames() {
    // Pairs of editor label and value. The drop-down in `Reflect` refers to this method by its
    // name as a string, so rename both together.
    static const std::vector<std::pair<std::string, SerchType>> names = {
        {"默认", SerchType::eDefault}, {"随机", SerchType::eRandom},   {"最快", SerchType::eQuick},
        {"最近", SerchType::eNearest}, {"最远", SerchType::eFarthest},
    };
    return names;
}

int TargetSearchAction::Pick(SerchType type, const engine::Vector3& from, std::span<const engine::Vector3> hits) {
    if (hits.empty()) return -1;
    // Default, random and quick all take the first hit, in whatever order the physics query filled
    // the buffer.
    if (type != SerchType::eNearest && type != SerchType::eFarthest) return 0;
    const bool nearest = type == SerchType::eNearest;
    int best = nearest ? INT_MAX : INT_MIN;
    // Stays -1 when no distance beats the starting bound, as with NaN, so a non-empty list can
    // still give no pick.
    int pick = -1;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        // Against the whole number: a later hit truncating alike never wins as nearest, always as farthest.
        const float d = VectorExtension::DistanceWithOutSqrt(from, hits[i]);
        // With squared distances 9.7 then 9.2, the first sets `best` to 9. Nearest keeps the
        // first, as 9.2 is not below 9; farthest moves to the second, as 9.2 is above 9.
        if (nearest ? d < static_cast<float>(best) : d > static_cast<float>(best)) {
            best = Truncated(d);
            pick = static_cast<int>(i);
        }
    }
    return pick;
}

float TargetSearchAction::FacingAngle(const engine::Vector3& d) {
    // The 90 moves zero from +x to straight down: (0,-1) gives -90 + 90 = 0, (1,0) gives 90, (0,1)
    // gives 180 and (-1,0) gives 270. Length does not matter, and a zero vector gives 90.
    return std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg + 90;
}

int TargetSearchAction::BufferSize() const {
    // Only the upper end is limited: 5000 becomes 1024, while zero or a negative count passes
    // through unchanged to the buffer request.
    if (mStaticSaveCount_ <= kMaxStaticSaveCount) return mStaticSaveCount_;
    if (!warnedBufferSize_) {
        warnedBufferSize_ = true;
        engine::Log::Warningf("Graph {}: task {}: mStaticSaveCount_ {} is above {}; searching with {}",
                              graph() ? graph()->name() : std::string("?"), typeName(), mStaticSaveCount_,
                              kMaxStaticSaveCount, kMaxStaticSaveCount);
    }
    return kMaxStaticSaveCount;
}

engine::Collider2D* TargetSearchAction::Search2D(const engine::Vector3& from) const {
    const auto buffer = GlobleUtil::GetGlobleCollider2DArray(BufferSize(), false);
    if (buffer.empty()) return nullptr;
    // The circle ignores z. Overlaps beyond the buffer's size are not reported, so nearest and
    // farthest are judged only among those that fitted.
    const int n = engine::Physics2D::OverlapCircleNonAlloc(engine::Vector2(from.x, from.y), mSerchRadius_, buffer,
                                                           LayerMask(mFaceLayerObject_));
    // Only the first `n` entries belong to this query; the buffer is shared, so later ones may be
    // left from another search.
    return PickAmong(mSerchType_, from, buffer.first(static_cast<std::size_t>(n)));
}

engine::Collider* TargetSearchAction::Search3D(const engine::Vector3& from) const {
    const auto buffer = GlobleUtil::GetGlobleColliderArray(BufferSize(), false);
    if (buffer.empty()) return nullptr;
    // Unlike the 2D search this is a sphere around the full position, so depth counts towards the
    // radius.
    const int n = engine::Physics::OverlapSphereNonAlloc(from, mSerchRadius_, buffer, LayerMask(mFaceLayerObject_));
    return PickAmong(mSerchType_, from, buffer.first(static_cast<std::size_t>(n)));
}

void TargetSearchAction::TurnZToward(engine::Transform* t, float angle, float rate) {
    engine::Vector3 e = t->eulerAngles();
    // Interpolating as an angle crosses the 0/360 seam: from 350 to 10 at half strength adds 10
    // and gives 360, where a plain blend would swing back to 180.
    e.z = engine::Mathf::LerpAngle(e.z, angle, TurnFraction(rate));
    t->SetRotation(engine::Quaternion::Euler(e));
}

void TargetSearchAction::TurnToward3D(engine::Transform* t, const engine::Vector3& target, float rate) {
    const engine::Quaternion goal = engine::Quaternion::LookRotation((target - t->position()).normalized());
    t->SetRotation(engine::Quaternion::Lerp(t->rotation(), goal, TurnFraction(rate)));
}

void TargetSearchAction::Reflect(engine::TypeBuilder<TargetSearchAction>& t) {
    using C = TargetSearchAction;
    t.Base<engine::ActionTask<engine::Transform>>();
    t.Field("mFaceLayerObject_", &C::mFaceLayerObject_)
        .With(Label("查找对象层次:"), engine::LayerFieldAttribute(),
              Note("注意:如果静态存储区大小不足,则可能会出现查找不准确的情况"));
    t.Field("mSerchRadius_", &C::mSerchRadius_).With(Label("查找半径:"));
    t.Field("mSerchType_", &C::mSerchType_).With(Label("查找方式:"), EnumValueDropDownAttribute("SerchTypeNames"));
    t.Field("mStaticSaveCount_", &C::mStaticSaveCount_).With(Label("静态存储区大小:"));
    t.Field("mUse2DPhysics_", &C::mUse2DPhysics_).With(Label("使用2D物理系统:"));
}

// ---- facing ----

void FSM_FaceToObject_Action::OnExecute() {
    // Each run makes one partial turn and ends in the same call, so continued tracking needs the
    // graph to run the task again. A missing agent or target also ends it with success.
    engine::Transform* t = agent();
    if (t && mUse2DPhysics_) {
        const engine::Vector3 from = t->position();
        if (engine::Collider2D* hit = Search2D(from))
            TurnZToward(t, FacingAngle((hit->transform()->position() - from).normalized()) + mAngleOffset_,
                        mFaceChangeRate_);
        else
            TurnWhenNoTarget(t);
    } else if (t) {
        Face3D(t);
    }
    EndAction(true);
}

void FSM_FaceToObject_Action::TurnWhenNoTarget(engine::Transform* t) const {
    // The rest angle is used as given, without `mAngleOffset_`; with the switch off the rotation
    // is left as it is.
    if (mGoAngleWhenNoTarget_) TurnZToward(t, mAngleWhenNoTarget_, mFaceChangeRate_);
}

void FSM_FaceToObject_Action::Face3D(engine::Transform* t) const {
    // The 3D path applies neither the angle offset nor the rest angle: without a hit nothing
    // turns.
    if (engine::Collider* hit = Search3D(t->position()))
        TurnToward3D(t, hit->transform()->position(), mFaceChangeRate_);
}

void FSM_FaceToObject_Action::Reflect(engine::TypeBuilder<FSM_FaceToObject_Action>& t) {
    using C = FSM_FaceToObject_Action;
    t.Base<TargetSearchAction>();
    t.Field("mFaceChangeRate_", &C::mFaceChangeRate_).With(Label("朝向速率:"));
    t.Field("mAngleOffset_", &C::mAngleOffset_).With(Label("朝向角度偏移:"));
    t.Field("mGoAngleWhenNoTarget_", &C::mGoAngleWhenNoTarget_).With(Label("是否未查找到目标恢复角度:"));
    t.Field("mAngleWhenNoTarget_", &C::mAngleWhenNoTarget_).With(Label("未查找到目标恢复角度:"));
}

void FSM_FaceToObject_ActionEx::OnExecute() {
    engine::Transform* t = agent();
    // The 3D path neither reads nor stores a kept target; it searches afresh on each run.
    if (!t || !mUse2DPhysics_) {
        if (t) Face3D(t);
        EndAction(true);
        return;
    }
    // Forgetting the target first makes the kept-target branch below unreachable, so this mode
    // searches and turns by rate on each run.
    if (mChangeTargetAlways_) {
        mPreTarget_ = nullptr;
        mCollider2D_ = nullptr;
    }
    const engine::Vector3 from = t->position();
    if (engine::GameObject* kept = mPreTarget_.get()) {
        const engine::Collider2D* c = mCollider2D_.get();
        // A kept target is not tested again for radius or layer. It is dropped when its object is
        // inactive, itself or through a parent, or its collider is disabled; a collider ref that
        // is empty does not drop it.
        if ((!c || c->enabled()) && kept->activeSelf() && kept->activeInHierarchy()) {
            engine::Vector3 e = t->eulerAngles();
            // A kept target is faced in full at once. The rate applies only in the run that finds
            // it, so the first run may turn part of the way and the next one snaps.
            e.z = FacingAngle((kept->transform()->position() - from).normalized()) + mAngleOffset_;
            t->SetRotation(engine::Quaternion::Euler(e));
            EndAction(true);
            return;
        }
    }
    // Cleared before the search, so that a miss leaves nothing kept and the next run searches
    // again.
    mPreTarget_ = nullptr;
    mCollider2D_ = nullptr;
    if (engine::Collider2D* hit = Search2D(from)) {
        mPreTarget_ = hit->gameObject();
        mCollider2D_ = hit;
        TurnZToward(t, FacingAngle((hit->transform()->position() - from).normalized()) + mAngleOffset_,
                    mFaceChangeRate_);
    } else {
        TurnWhenNoTarget(t);
    }
    EndAction(true);
}

void FSM_FaceToObject_ActionEx::Reflect(engine::TypeBuilder<FSM_FaceToObject_ActionEx>& t) {
    t.Base<FSM_FaceToObject_Action>();
    t.Field("mChangeTargetAlways_", &FSM_FaceToObject_ActionEx::mChangeTargetAlways_)
        .With(Label("始终切换对象:"), Note("false时 仅当对象被销毁及隐藏才会变更"));
}

// ---- dash and return ----

void FSM_GoAndBackToObject::OnExecute() {
    engine::Transform* t = agent();
    if (!t) {
        EndAction(true);
        return;
    }
    // The start pose must be read before any tween moves the transform, since the return path and
    // the final turn are built from it.
    mStartPos_ = t->position();
    mStartRotate_ = t->rotation();
    // Always a 2D search; without a hit the last destination holds.
    if (engine::Collider2D* hit = Search2D(mStartPos_)) mDestPos_ = hit->transform()->position();
    // The side of the start on which the target lies: 1 to the right or level, -1 to the left.
    // With start x 0, target x 4 and an X offset of 2, the control points get x 6 and 2, so the
    // return first swings out beyond the target.
    const float s = mStartPos_.x - mDestPos_.x > 0 ? -1.0f : 1.0f;
    // The callbacks run on later frames, so they hold this ref and test it each time instead of
    // keeping the raw pointer.
    const engine::Ref<engine::Transform> self = t;

    const engine::Tween out =
        engine::TransformTweens::Move(t, mDestPos_, mGoTime_)
            .SetEase(engine::Ease::InSine)
            .OnUpdate(WhileAlive([this, self] {
                if (engine::Transform* x = self.get())
                    TurnZToward(x, FacingAngle((mDestPos_ - x->position()).normalized()), mFaceChangeRate_);
            }));
    const engine::BezierSegment curve{mDestPos_ + engine::Vector3(s * mBackControlXOffset_, 0, 0),
                                      mStartPos_ + engine::Vector3(s * mBackControlXOffset_, mBackControlYOffset_, 0),
                                      mStartPos_};
    const engine::Tween back = engine::TransformTweens::Path(t, {curve}, mBackTime_)
                                   .OnWaypointChange([begun = WhileAlive([this, self] {
                                                          // Resets the previous position as the return begins;
                                                          // otherwise the first motion would be measured from
                                                          // a point left by an earlier run.
                                                          if (self) mTempPos_ = self->position();
                                                      })](int waypoint) {
                                       if (waypoint == 0) begun();
                                   })
                                   .OnUpdate(WhileAlive([this, self] {
                                       engine::Transform* x = self.get();
                                       if (!x) return;
                                       const engine::Vector3 now = x->position();
                                       // On the curve the heading comes from the movement since
                                       // the last update, which is why `mTempPos_` must be
                                       // replaced each time, after the difference is taken.
                                       const engine::Vector3 motion = now - mTempPos_;
                                       mTempPos_ = now;
                                       TurnZToward(x, FacingAngle(motion), mFaceChangeRate_);
                                   }));
    // The start rotation is a world one: turned back in world space, so a child ends as it began.
    const engine::Tween turnBack = engine::TransformTweens::Rotate(t, mStartRotate_.eulerAngles(), 0.5f);
    // The steps run one after another: with go 1, stay 0.5 and back 1, the fixed 0.5 turn brings
    // the whole to 3.
    const engine::Sequence run = engine::Tweens::Sequence()
                                     .Append(out)
                                     .AppendInterval(mStayTime_)
                                     .Append(back)
                                     .Append(turnBack)
                                     .SetId(t->gameObject())
                                     .SetLink(t);
    // Without waiting, the task ends as soon as the sequence is built, and `finishEvent` is not
    // sent.
    if (!waitFinish.value()) {
        EndAction(true);
        return;
    }
    run.OnComplete(EndActionLater(finishEvent.value()));
}

void FSM_GoAndBackToObject::Reflect(engine::TypeBuilder<FSM_GoAndBackToObject>& t) {
    using C = FSM_GoAndBackToObject;
    t.Base<TargetSearchAction>();
    t.Field("mGoTime_", &C::mGoTime_).With(Label("移动至对象位置时间"));
    t.Field("mBackTime_", &C::mBackTime_).With(Label("返回至起始位置时间"));
    t.Field("mStayTime_", &C::mStayTime_).With(Label("停留时间"));
    t.Field("mBackControlYOffset_", &C::mBackControlYOffset_).With(Label("返回时贝塞尔Y轴控制偏移"));
    t.Field("mBackControlXOffset_", &C::mBackControlXOffset_).With(Label("返回时贝塞尔X轴控制偏移"));
    t.Field("mFaceChangeRate_", &C::mFaceChangeRate_).With(Label("整体朝向速率:"));
    t.Field("waitFinish", &C::waitFinish).With(Label("等待行为结束:"));
    t.Field("finishEvent", &C::finishEvent).With(Label("结束时调用事件名称:"));
    // These four carry no label because `OnExecute` and its callbacks write them. `mDestPos_` also
    // carries over between runs, as the destination when a search finds nothing.
    t.Field("mStartPos_", &C::mStartPos_);
    t.Field("mStartRotate_", &C::mStartRotate_);
    t.Field("mDestPos_", &C::mDestPos_);
    t.Field("mTempPos_", &C::mTempPos_);
}

}  // namespace game

// Maps identifier names, not the editor labels, to values; a new search type needs an entry here
// and in `SerchTypeNames`.
ENGINE_REGISTER_ENUM_NAMES(game::TargetSearchAction::SerchType,
                           {{"eDefault", game::TargetSearchAction::SerchType::eDefault},
                            {"eRandom", game::TargetSearchAction::SerchType::eRandom},
                            {"eQuick", game::TargetSearchAction::SerchType::eQuick},
                            {"eNearest", game::TargetSearchAction::SerchType::eNearest},
                            {"eFarthest", game::TargetSearchAction::SerchType::eFarthest}});
// Only the three concrete tasks are registered; their shared base is not.
ENGINE_REGISTER_TASK(game::FSM_FaceToObject_Action)
ENGINE_REGISTER_TASK(game::FSM_FaceToObject_ActionEx)
ENGINE_REGISTER_TASK(game::FSM_GoAndBackToObject)
