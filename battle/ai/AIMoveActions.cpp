/*
 * Moves and turns the owner of an AI machine. Every Execute returns eActionNext without waiting,
 * so the machine runs on while the motion plays out in tweens; only the action that faces a target
 * sets the rotation itself, one step per call. The two straight moves share a base that can bounce
 * the path off the screen edges and that adds easing, a matching rotation and frame countdowns in
 * the context. An owner can vanish before its tween ends, so tweens are linked to an object or
 * their callbacks test a reference first.
 */
#include "battle/ai/AIMoveActions.h"

#include "battle/BattlePlayfield.h"
#include "battle/ai/AIConditions.h"
#include "battle/ai/AIContext.h"
#include "battle/ai/AIMachine.h"
#include "battle/ai/IAIEnemy.h"
#include "controller/GameManager.h"
#include "framework/GlobleUtil.h"
#include "framework/pool/PoolManager.h"
#include "model/links/IPlayer.h"
#include "model/links/LinkObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <cmath>

namespace game {
namespace {

// A distance of 1000 in the AI data becomes 3.7 world units.
constexpr float kEditorToWorld = 0.0037f;
// The left, right, top and bottom screen-edge layers 15 to 18.
constexpr int kScreenEdgeMask = 0x78000;

engine::Transform* PlayerTransform() {
    GameManager* gm = GameManager::GetInstance();
    if (!gm || !gm->mPlayer_) return nullptr;
    engine::GameObject* go = GameObjectOf(gm->mPlayer_.get());
    return go ? go->transform() : nullptr;
}

// The added 90 degrees make an angle of 0 face down: (0, -1) gives -90 + 90 = 0, and (1, 0) gives
// 90. A zero vector gives 90 too, so callers that can meet one have to test for it.
float FacingAngle(engine::Vector2 d) {
    return std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg + 90.0f;
}

engine::Vector2 XY(const engine::Vector3& v) {
    return {v.x, v.y};
}

// An integer countdown of a context value, on the machine's lifetime.
engine::Tween CountDown(AIMachine& m, const std::string& name, float seconds) {
    // A checked reference, since the machine may be gone when the tween ticks. The getter supplies
    // the starting count, so callers set the context value before building this tween.
    const engine::Ref<AIMachine> machine(&m);
    return engine::Tweens::To([machine, name] { return machine ? machine->GetContext().Get(name) : 0; },
                              [machine, name](int v) {
                                  if (machine) machine->GetContext().Set(name, v);
                              },
                              0, seconds)
        .SetEase(engine::Ease::Linear)
        .SetLink(&m);
}

engine::Ease EaseOf(int moveMode) {
    switch (static_cast<ObjectMoveMode>(moveMode)) {
        case ObjectMoveMode::eEaseInOut:
            return engine::Ease::InOutSine;
        case ObjectMoveMode::eEaseOut:
            return engine::Ease::OutSine;
        case ObjectMoveMode::eEaseIn:
            return engine::Ease::InSine;
        default:
            return engine::Ease::Unset;
    }
}

[[maybe_unused]] const bool kResetHooks = [] {
    engine::Runtime::AddResetHook(&ActionMoveObjectByOrientation::Internal_Reset);
    engine::Runtime::AddResetHook(&ActionMoveObjectByRelativeAngle::Internal_Reset);
    return true;
}();

}  // namespace

// Scratch space shared by all actions of a class. BuildReflectedPath empties it first and
// ReflectedSequence copies the points into tweens before returning, so no call relies on what
// another left.
std::vector<engine::Vector2> ActionMoveObjectByOrientation::sSaveList;
std::vector<float> ActionMoveObjectByOrientation::sSaveDisList;
std::vector<engine::Vector2> ActionMoveObjectByRelativeAngle::sSaveList;
std::vector<float> ActionMoveObjectByRelativeAngle::sSaveDisList;

void ActionMoveObjectByOrientation::Internal_Reset() {
    sSaveList.clear();
    sSaveDisList.clear();
}

void ActionMoveObjectByRelativeAngle::Internal_Reset() {
    sSaveList.clear();
    sSaveDisList.clear();
}

// ---- id 8 ----

AIActionResult ActionChangeDirByMoveDir::Execute(AIMachine&, AIContext& con) {
    engine::GameObject* owner = con.GetOwnerObject();
    if (!owner) return AIActionResult::eActionNext;
    // The direction is measured: this position is compared with the one 0.017 s later, about one
    // frame at 60 per second. The move has to be under way by then, or the angle stays as it is.
    const engine::Vector3 p0 = owner->transform()->position();
    const engine::Ref<engine::GameObject> ref(owner);
    engine::Tweens::DelayedCall(0.017f, [ref, p0] {
        engine::GameObject* o = ref.get();
        if (!o) return;
        engine::Transform* t = o->transform();
        const engine::Vector2 moved = XY(t->position() - p0);
        if (moved.sqrMagnitude() == 0) return;
        const engine::Vector3 e = t->eulerAngles();
        t->SetEulerAngles({e.x, e.y, FacingAngle(moved.normalized())});
    });
    return AIActionResult::eActionNext;
}

// ---- id 9 ----

AIActionResult ActionFaceToTargetObject::Execute(AIMachine&, AIContext& con) {
    engine::Transform* player = PlayerTransform();
    engine::GameObject* owner = con.GetOwnerObject();
    if (!player || !owner) return AIActionResult::eActionNext;
    engine::Transform* t = owner->transform();
    const engine::Vector2 d = mFaceType_ == FaceType::eFaceTo ? XY(player->position() - t->position())
                                                              : XY(t->position() - player->position());
    const engine::Vector3 e = t->eulerAngles();
    // A share of the remaining angle, not a fixed rate: at speed 10 and 1/60 s the factor is 1/6,
    // so from 0 towards 90 one call reaches 15. Completing the turn takes repeated execution.
    const float factor = static_cast<float>(engine::Time::deltaTime()) * static_cast<float>(mSpeed_);
    t->SetEulerAngles({e.x, e.y, engine::Mathf::LerpAngle(e.z, FacingAngle(d), factor)});
    return AIActionResult::eActionNext;
}

// ---- ids 11 and 14 ----

void AIMoveActionBase::BuildReflectedPath(engine::Vector2 p, engine::Vector2 dir, float distance,
                                          std::vector<engine::Vector2>& points, std::vector<float>& lengths) {
    // Follows a straight line from edge to edge until the distance is used up. With 5 to go and an
    // edge 3 away, the lengths become 3 and 2. The direction has to be a unit vector, or remaining
    // would not be a world distance.
    points.clear();
    lengths.clear();
    float remaining = distance;
    int lastLayer = -1;
    // Four casts at most, so a path with many bounces can end short of the full distance.
    for (int casts = 1; remaining > 0 && casts <= 4; ++casts) {
        const auto hits = GlobleUtil::GetGlobleRaycastHit2DArray(20, false);
        const int n = engine::Physics2D::RaycastNonAlloc(p, dir, hits, remaining, kScreenEdgeMask);
        if (n <= 0) {
            lengths.push_back(remaining);
            points.push_back(p + dir * remaining);
            return;
        }
        const engine::RaycastHit2D* hit = nullptr;
        int layer = -1;
        // The edge just bounced off is passed over, because the new leg starts close beside it.
        for (int i = 0; i < n && !hit; ++i) {
            const engine::Collider2D* c = hits[i].collider.get();
            const int l = c ? c->gameObject()->layer() : -1;
            if (c && l != lastLayer) {
                hit = &hits[i];
                layer = l;
            }
        }
        if (!hit) continue;
        const float d = (hit->point - p).magnitude();
        // The length is the full way to the edge, while the point is set back by 0.2 along the old
        // direction, so the next cast does not begin on the collider.
        lengths.push_back(d);
        p = hit->point - dir * 0.2f;
        points.push_back(p);
        // Layers 15 and 16 are the side edges, so x flips there; at the top and bottom y does.
        if (layer == 15 || layer == 16)
            dir.x = -dir.x;
        else
            dir.y = -dir.y;
        lastLayer = layer;
        remaining -= d;
    }
}

engine::Sequence AIMoveActionBase::ReflectedSequence(engine::Transform* t, engine::Vector2 dir,
                                                     std::vector<engine::Vector2>& points,
                                                     std::vector<float>& lengths) const {
    BuildReflectedPath(XY(t->position()), dir.normalized(), mMoveDis_, points, lengths);
    engine::Sequence seq = engine::Tweens::Sequence();
    for (std::size_t k = 0; k < points.size(); ++k) {
        // Each leg gets time in proportion to its length, which keeps the speed even: with
        // distance 5 and 2 s, legs of 3 and 2 take 1.2 s and 0.8 s.
        const float share = mMoveDis_ > 0 ? lengths[k] / mMoveDis_ : 0;
        seq.Append(engine::TransformTweens::Move(t, {points[k].x, points[k].y, 0}, mMoveTime_ * share)
                       .SetEase(engine::Ease::Linear));
    }
    return seq;
}

// Expects an owner; both callers have checked it. kSync turns first and delays the move by the
// sync time, kSyncMove turns while moving, and other types do not turn.
void AIMoveActionBase::FinishMove(AIMachine& m, AIContext& con, engine::Sequence& move, float rotateTo) const {
    engine::GameObject* owner = con.GetOwnerObject();
    engine::Transform* t = owner->transform();
    if (const engine::Ease ease = EaseOf(mMoveMode_); ease != engine::Ease::Unset) move.SetEase(ease);
    float duration = mMoveTime_;
    if (mSyncType_ == AspectSyncType::kSync) {
        move.SetDelay(mSyncTime_);
        duration += mSyncTime_;
    }
    engine::Sequence rotation;
    if (mSyncType_ == AspectSyncType::kSync || mSyncType_ == AspectSyncType::kSyncMove) {
        con.Set("__rotate_time__", static_cast<int>(mSyncTime_ * 60));
        rotation = engine::Tweens::Sequence()
                       .Insert(0, engine::TransformTweens::Rotate(t, {0, 0, rotateTo}, mSyncTime_))
                       .Insert(0, CountDown(m, "__rotate_time__", mSyncTime_));
    }
    // Counted in frames at 60 per second: a move of 1 s behind a sync of 0.5 s sets 90.
    con.Set("__move_time__", static_cast<int>(duration * 60));
    move.Insert(0, CountDown(m, "__move_time__", duration));
    move.SetId(owner).SetLink(owner);
    if (auto* enemy = owner->GetComponent<IAIEnemy>()) {
        // A null slot means the enemy keeps no sequence. Otherwise the earlier move is killed
        // first, so that two tweens do not pull at the same transform.
        if (engine::Sequence* kept = enemy->AI_MoveSequence()) {
            kept->Kill();
            *kept = move;
        }
        if (engine::Sequence* kept = enemy->AI_RotateSequence()) {
            // With no new rotation the earlier one is left to play on; only the stored handle is
            // emptied.
            if (rotation) kept->Kill();
            *kept = rotation;
        }
    }
    if (rotation) rotation.SetId(owner).SetLink(owner);
}

ActionMoveObjectByOrientation::ActionMoveObjectByOrientation(int angle, int moveType, int speed, int distance,
                                                             int moveMode, int syncType, int syncFrames, bool reflect)
    : mAngle_(angle), mMoveType_(moveType) {
    mMoveMode_ = moveMode;
    mSyncType_ = static_cast<AspectSyncType>(syncType);
    mIsReflectByScreenEdge_ = reflect;
    mMoveDis_ = static_cast<float>(distance) * kEditorToWorld;
    mSyncTime_ = static_cast<float>(syncFrames) / 60.0f;
    // For moveType 0 speed is distance per frame: 600 at speed 5 takes 600 / 5 / 60 = 2 s.
    // Otherwise it is the duration in frames: 90 gives 1.5 s. A speed of 0 gives time 0 instead of
    // a division by zero.
    if (moveType == 0)
        mMoveTime_ = speed != 0 ? static_cast<float>(distance) / static_cast<float>(speed) / 60.0f : 0;
    else
        mMoveTime_ = static_cast<float>(speed) / 60.0f;
    // Here 0 means up and angles grow clockwise, hence the sine for x: 90 moves purely to the
    // right. The owner's own rotation plays no part.
    const float rad = static_cast<float>(angle) * engine::Mathf::Deg2Rad;
    mOffset_ = {mMoveDis_ * std::sin(rad), mMoveDis_ * std::cos(rad), 0};
}

AIActionResult ActionMoveObjectByOrientation::Execute(AIMachine& m, AIContext& con) {
    engine::GameObject* owner = con.GetOwnerObject();
    if (!owner) return AIActionResult::eActionNext;
    engine::Transform* t = owner->transform();
    if (mIsReflectByScreenEdge_) {
        // A reflected path is a sequence of its own: no id, no ease, no sync and no record with the enemy.
        ReflectedSequence(t, XY(mOffset_), sSaveList, sSaveDisList).SetLink(owner);
        return AIActionResult::eActionNext;
    }
    engine::Sequence move =
        engine::Tweens::Sequence().Append(engine::TransformTweens::Move(t, t->position() + mOffset_, mMoveTime_));
    FinishMove(m, con, move, static_cast<float>(mAngle_));
    return AIActionResult::eActionNext;
}

ActionMoveObjectByRelativeAngle::ActionMoveObjectByRelativeAngle(int angle, int speed, int distance, int moveMode,
                                                                 int syncType, int syncFrames, bool reflect)
    : mAngle_(angle) {
    mMoveMode_ = moveMode;
    mSyncType_ = static_cast<AspectSyncType>(syncType);
    mIsReflectByScreenEdge_ = reflect;
    mMoveDis_ = static_cast<float>(distance) * kEditorToWorld;
    mSyncTime_ = static_cast<float>(syncFrames) / 60.0f;
    mMoveTime_ = speed != 0 ? static_cast<float>(distance) / static_cast<float>(speed) / 60.0f : 0;
}

AIActionResult ActionMoveObjectByRelativeAngle::Execute(AIMachine& m, AIContext& con) {
    engine::GameObject* owner = con.GetOwnerObject();
    if (!owner) return AIActionResult::eActionNext;
    engine::Transform* t = owner->transform();
    // The 270 turns the facing convention, where 0 looks down, into an ordinary angle: unturned
    // and with mAngle_ 0 the cosine is 0 and the sine -1, so the owner moves the way it faces.
    const float a = (t->eulerAngles().z + 270.0f + static_cast<float>(mAngle_)) * engine::Mathf::Deg2Rad;
    const engine::Vector2 v{mMoveDis_ * std::cos(a), mMoveDis_ * std::sin(a)};
    // Unlike in the orientation move, a reflected path also passes through FinishMove and so gets
    // the sync, the countdown and a place with the enemy.
    engine::Sequence move = mIsReflectByScreenEdge_ ? ReflectedSequence(t, v, sSaveList, sSaveDisList)
                                                    : engine::Tweens::Sequence().Append(engine::TransformTweens::Move(
                                                          t, t->position() + engine::Vector3(v.x, v.y, 0), mMoveTime_));
    FinishMove(m, con, move, static_cast<float>(mAngle_));
    return AIActionResult::eActionNext;
}

// ---- id 12 ----

AIActionResult ActionChangeObjectDir::Execute(AIMachine& m, AIContext& con) {
    engine::GameObject* owner = con.GetOwnerObject();
    if (!owner) return AIActionResult::eActionNext;
    con.Set("__rotate_time__", static_cast<int>(mTime_ * 60));
    engine::Sequence seq =
        engine::Tweens::Sequence()
            .Insert(0, engine::TransformTweens::Rotate(owner->transform(), {0, 0, static_cast<float>(mAngle_)}, mTime_))
            .Insert(0, CountDown(m, "__rotate_time__", mTime_));
    seq.SetId(owner).SetLink(owner);
    if (auto* enemy = owner->GetComponent<IAIEnemy>()) {
        // The same slot FinishMove uses, so this turn also ends one that was started with a move.
        if (engine::Sequence* kept = enemy->AI_RotateSequence()) {
            kept->Kill();
            *kept = seq;
        }
    }
    return AIActionResult::eActionNext;
}

// ---- id 17 ----

AIActionResult ActionTowardPlayer::Execute(AIMachine&, AIContext& con) {
    engine::GameObject* owner = con.GetOwnerObject();
    if (!owner) return AIActionResult::eActionNext;
    const engine::Ref<engine::GameObject> ref(owner);
    // The interval does nothing itself; it keeps OnUpdate running for mTime_ frames at 60 per
    // second.
    engine::Tweens::Sequence()
        .AppendInterval(static_cast<float>(mTime_) / 60.0f)
        .SetId(owner)
        .SetLink(owner)
        .OnUpdate([ref] {
            // Looked up on each update, so the turn follows whichever player object exists then
            // and pauses while there is none.
            engine::Transform* player = PlayerTransform();
            engine::GameObject* o = ref.get();
            if (!o || !player) return;
            engine::Transform* t = o->transform();
            const engine::Vector3 e = t->eulerAngles();
            const float target = FacingAngle(XY(player->position() - t->position()));
            const float factor = static_cast<float>(engine::Time::deltaTime()) * 10.0f;
            t->SetEulerAngles({e.x, e.y, engine::Mathf::LerpAngle(e.z, target, factor)});
        });
    return AIActionResult::eActionNext;
}

// ---- ids 27 and 30 ----

namespace {

void RotateBy(engine::GameObject* owner, float k, float seconds) {
    engine::Transform* t = owner->transform();
    const engine::Vector3 e = t->localEulerAngles();
    engine::TransformTweens::LocalRotate(t, {e.x, e.y, k}, seconds, engine::RotateMode::FastBeyond360)
        .SetRelative()
        .SetLink(owner);
}

}  // namespace

AIActionResult ActionRotateSelf::Execute(AIMachine&, AIContext& con) {
    // With 6 degrees per frame over 120 frames the owner turns 720 degrees in 2 s, which is why
    // RotateBy asks for a mode that allows more than a full turn.
    if (engine::GameObject* owner = con.GetOwnerObject())
        RotateBy(owner, static_cast<float>(mAngleEachFrame_) * static_cast<float>(mFrame_),
                 static_cast<float>(mFrame_) / 60.0f);
    return AIActionResult::eActionNext;
}

AIActionResult ActionRotateSelfWithSecond::Execute(AIMachine&, AIContext& con) {
    if (engine::GameObject* owner = con.GetOwnerObject())
        RotateBy(owner, static_cast<float>(mRotateAngle), static_cast<float>(mduration_));
    return AIActionResult::eActionNext;
}

// ---- id 29 ----

AIActionResult ActionTeleportToPlayer::Execute(AIMachine&, AIContext& con) {
    engine::GameObject* owner = con.GetOwnerObject();
    engine::Transform* player = PlayerTransform();
    if (!owner || !player) return AIActionResult::eActionNext;
    // Taken once, now: effect and jump use the place where the player stood at this moment, even
    // if the player moves during the delay.
    const engine::Vector3 target = player->position();
    // The engine refuses paths outside the resource root, with a log line; the jump then has no effect.
    engine::Ref<engine::GameObject> effect;
    if (!particleAssetPath_.empty()) effect = engine::Resources::Load<engine::GameObject>(particleAssetPath_);
    if (effect) {
        if (PoolManager* pool = PoolManager::GetInstance())
            if (engine::GameObject* made = pool->GetPoolObject(effect, true)) made->transform()->SetPosition(target);
    }
    const engine::Ref<engine::GameObject> ref(owner);
    engine::Tweens::Sequence()
        .AppendInterval(mDelayTime_)
        .AppendCallback([ref, target] {
            if (engine::GameObject* o = ref.get()) o->transform()->SetPosition(target);
        })
        .SetLink(owner);
    return AIActionResult::eActionNext;
}

// ---- id 34 ----

AIActionResult ActionScreenMove::Execute(AIMachine& m, AIContext&) {
    GameManager* gm = GameManager::GetInstance();
    if (!gm) return AIActionResult::eActionNext;
    engine::Transform* t = m.transform();
    const engine::Vector3 p = t->position();
    const float minY = gm->mMinScreenY_;
    const float maxY = gm->mMaxScreenY_;
    float fy = mDestScreenYPercentPos_;
    float y = p.y;
    // A negative percentage means keep the present height. From 0 up it spans the screen: with
    // edges at -5 and 5, 0.75 gives 2.5.
    if (fy >= 0) {
        y = minY + (maxY - minY) * fy;
    } else {
        fy = maxY != minY ? (y - minY) / (maxY - minY) : 0;
        // Kept in the action, so a later run returns to this height unless the stored value is
        // itself negative.
        mDestScreenYPercentPos_ = fy;
    }
    const float fx = mDestScreenXPercentPos_;
    const float x = fx >= 0 ? BattlePlayfield::Point(*gm, fx, fy).x : p.x;
    engine::TransformTweens::Move(t, {x, y, p.z}, mMoveTime_).SetLink(m.gameObject());
    return AIActionResult::eActionNext;
}

}  // namespace game
