/*
 * Runs a cycle of waiting, rolling, flying out and flying home. Update counts mTimer_ up to the
 * interval and then rolls until DoBumpLogic starts a run, which clears mActiveBump_ so that no
 * second run can begin before Ready sets it again. A straight run is one tween sequence from start
 * to finish. A circular run ends its first sequence by setting mIsCirelAction_, Update then turns
 * the object around the target, and FlyBackFromCircle builds the second sequence. The start
 * position, start rotation and destination are kept in members because they carry over between
 * these stages.
 */
#include "battle/enemies/BumpToObject.h"

#include "battle/enemies/MoveChangeDir.h"
#include "bullets/BeAttackTrigger.h"
#include "framework/GlobleUtil.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweeners.h"
#include "platform/tween/Tweens.h"

#include <climits>
#include <cmath>
#include <vector>

namespace game {

const std::array<const char*, 5> BumpToObject::SerchTypeNames{"默认", "随机", "最快", "最近", "最远"};

namespace {

// How long the last turn back to the starting rotation takes, on both ways home.
constexpr float kTurnBackSeconds = 0.5f;

// The squared distance, which spares a square root; whatever it is compared with must be squared
// too.
float Dist2(const engine::Vector3& a, const engine::Vector3& b) {
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

float BumpToObject::SinOfDegreesAsRadians(float degrees) {
    return std::sin(degrees);
}

float BumpToObject::CosOfDegreesAsRadians(float degrees) {
    return std::cos(degrees);
}

void BumpToObject::Start() {
    // The timer starts full, so the first roll can come in the first update instead of after a
    // whole interval.
    mTimer_ = mIntervalTime_;
    const BeAttackTrigger* body = GetComponentInChildren<BeAttackTrigger>(true);
    // Without a relay this stays null, and the flights then leave out the body's spin.
    mControlTrans_ = body ? body->transform() : nullptr;
}

void BumpToObject::Update() {
    if (mActiveBump_) {
        if (mTimer_ < mIntervalTime_) {
            mTimer_ += engine::Time::deltaTime();
        } else if (engine::Random::Range(0.0f, 1000.0f) <= mChance_) {
            DoBumpLogic();
        }
    }
    if (!mIsCirelAction_) return;
    const float step = mCircularMationSpeed_ * engine::Time::deltaTime();
    // The negative angle turns clockwise, with x to the right and y up, while mRotateAngle_ counts
    // the same step upwards. At the default 100 degrees a second a circle takes 3.6 seconds.
    transform()->RotateAround(mRotateAttachPoint_, engine::Vector3{0, 0, 1}, -step);
    mRotateAngle_ += step;
    if (mRotateAngle_ >= 360) FlyBackFromCircle();
}

void BumpToObject::FindTarget() {
    const engine::Vector3 at = transform()->position();
    const auto buffer = GlobleUtil::GetGlobleCollider2DArray(mStaticSaveCount_ > 0 ? mStaticSaveCount_ : 1, false);
    // Turns the layer number into a bit: 9 gives 512. A number outside 0 to 31 can't be shifted
    // and gives an empty mask.
    const int mask = mFaceLayerObject_ >= 0 && mFaceLayerObject_ < 32 ? 1 << mFaceLayerObject_ : 0;
    const int n = engine::Physics2D::OverlapCircleNonAlloc(
        {at.x, at.y}, mSerchRadius_,
        buffer.first(static_cast<std::size_t>(mStaticSaveCount_ > 0 ? mStaticSaveCount_ : 1)), mask);
    const engine::Collider2D* chosen = nullptr;
    if (mSerchType_ == SerchType::eNearest || mSerchType_ == SerchType::eFarthest) {
        const bool nearest = mSerchType_ == SerchType::eNearest;
        // The best distance so far is kept truncated: a later one must beat that whole number.
        int best = nearest ? INT_MAX : INT_MIN;
        for (int i = 0; i < n; ++i) {
            const engine::Collider2D* c = buffer[static_cast<std::size_t>(i)].get();
            if (!c) continue;
            const float d = Dist2(c->transform()->position(), at);
            // For example, in nearest mode with squared distances 4.7 and then 4.2, best is kept
            // as 4, so 4.2 doesn't beat it and the first collider stays chosen.
            if (nearest ? d < static_cast<float>(best) : d > static_cast<float>(best)) {
                best = static_cast<int>(d);
                chosen = c;
            }
        }
    } else if (n > 0) {
        chosen = buffer[0].get();
    }
    if (chosen) mDestPos_ = chosen->transform()->position();
}

// Being relative, the full turn is added to the rotation the body already has. Callers check
// mControlTrans_ first.
engine::Tween BumpToObject::SpinBody(float duration) {
    return engine::TransformTweens::LocalRotate(mControlTrans_.get(), {0, 360, 0}, duration)
        .SetRelative()
        .SetEase(engine::Ease::InSine);
}

engine::Tween BumpToObject::CurveTo(const engine::Vector3& c1, const engine::Vector3& c2, const engine::Vector3& end,
                                    float duration) {
    // The callbacks hold a Ref instead of a plain pointer and check it each time, as the component
    // may be gone when they run.
    engine::Ref<BumpToObject> self(this);
    return engine::TransformTweens::Path(transform(), {engine::BezierSegment{c1, c2, end}}, duration)
        .SetEase(engine::Ease::Linear)
        .OnStart([self] {
            // Seeds the last position as the flight begins, so the first update measures its
            // movement from here and not from where an earlier flight ended.
            if (BumpToObject* b = self.get()) b->mTempPos_ = b->transform()->position();
        })
        .OnUpdate([self] {
            BumpToObject* b = self.get();
            if (!b) return;
            const engine::Vector3 now = b->transform()->position();
            MoveChangeDir::FaceAlong(*b->transform(), now - b->mTempPos_, b->mFaceChangeRate_,
                                     engine::Time::deltaTime());
            b->mTempPos_ = now;
        });
}

void BumpToObject::Ready() {
    mActiveBump_ = true;
    mTimer_ = 0;
}

void BumpToObject::DoBumpLogic() {
    mTimer_ = 0;
    mActiveBump_ = false;
    // The position and rotation are saved before any tween moves the object, as the flight home
    // needs both.
    mStartPos_ = transform()->position();
    mBumpStartPos_ = mStartPos_;
    mStartRotate_ = transform()->rotation();
    FindTarget();
    const engine::Vector3 cur = transform()->position();
    engine::Ref<BumpToObject> self(this);
    engine::Sequence seq = engine::Tweens::Sequence().SetId(gameObject());
    // The squared distance must be at least the squared radius plus 1: with a radius of 0.5 that
    // is 1.25, or about 1.12 units. A closer target gets the straight charge.
    if (mIsOpenCircularMotion_ && Dist2(mStartPos_, mDestPos_) >= mRotateRadius_ * mRotateRadius_ + 1) {
        mRotateAttachPoint_ = mDestPos_;
        // Moves the destination from the target's centre to the point of the circle that faces the
        // object. From (4, 0) with the target at (0, 0) and a radius of 0.5, it becomes (0.5, 0).
        mDestPos_ = mRotateAttachPoint_ + (cur - mRotateAttachPoint_).normalized() * mRotateRadius_;
        // Continuing from (4, 0) to (0.5, 0): alpha is 90, g is about 0.45 and the bend is about
        // (-0.45, 0.89, 0).
        const float alpha =
            engine::Mathf::Atan2(cur.y - mDestPos_.y, cur.x - mDestPos_.x) * engine::Mathf::Rad2Deg + 90;
        const float g = std::fabs(CosOfDegreesAsRadians(alpha));
        float f = g * (cur.y - mDestPos_.y >= 0 ? -1.0f : 1.0f);
        if (g < 0.4f) f *= 2;
        const float h = std::fabs(SinOfDegreesAsRadians(alpha)) * (cur.x - mDestPos_.x >= 0 ? 1.0f : -1.0f);
        const engine::Vector3 bend{f, h, 0};
        // Both control points are shifted by the same bend, which bows the path to one side and
        // leaves its ends in place.
        seq.Append(CurveTo(cur + bend, mDestPos_ + bend, mDestPos_, mGoTime_));
        if (mControlTrans_) seq.Join(SpinBody(mGoTime_));
        seq.AppendInterval(mStayTime_);
        seq.AppendCallback([self] {
            BumpToObject* b = self.get();
            if (!b) return;
            const engine::Vector3 now = b->transform()->position();
            const engine::Vector3 e = b->transform()->eulerAngles();
            // Points the object from the circle back towards its start, keeping x and y, just
            // before Update begins to turn it.
            const float z =
                engine::Mathf::Atan2(b->mStartPos_.y - now.y, b->mStartPos_.x - now.x) * engine::Mathf::Rad2Deg;
            b->transform()->SetEulerAngles({e.x, e.y, z});
            b->mIsCirelAction_ = true;
        });
        return;
    }
    const engine::Vector3 dest = mDestPos_;
    seq.Append(
        engine::TransformTweens::Move(transform(), dest, mGoTime_).SetEase(engine::Ease::InSine).OnUpdate([self, dest] {
            if (BumpToObject* b = self.get())
                MoveChangeDir::FaceAlong(*b->transform(), dest - b->transform()->position(), b->mFaceChangeRate_,
                                         engine::Time::deltaTime());
        }));
    // Joined before the interval is appended, so that the spin runs alongside the charge and not
    // alongside the wait.
    if (mControlTrans_) seq.Join(SpinBody(mGoTime_));
    seq.AppendInterval(mStayTime_);
    const engine::Vector3 start = mStartPos_;
    // Puts both control points on the side away from the start. With the default offsets, a start
    // of (2, 5) and a target at (0, 0) give (-1, -2.5) and (1, 7.5): the object leaves downwards
    // and comes home from above.
    const float s = start.x > dest.x ? -1.0f : 1.0f;
    seq.Append(CurveTo({dest.x + s * mBackControlXOffset_, dest.y - mBackControlYOffset_, dest.z},
                       {start.x + s * mBackControlXOffset_, start.y + mBackControlYOffset_, start.z}, start,
                       mBackTime_));
    // The curve leaves the nose along the path, so the rotation is restored before Ready; the next
    // run would otherwise save a tilted one as its start.
    seq.Append(engine::TransformTweens::Rotate(transform(), mStartRotate_.eulerAngles(), kTurnBackSeconds));
    seq.AppendCallback([self] {
        if (BumpToObject* b = self.get()) b->Ready();
    });
}

void BumpToObject::FlyBackFromCircle() {
    // Cleared first, or Update would keep turning the object and start another flight home in the
    // next frame.
    mIsCirelAction_ = false;
    const engine::Vector3 start = mStartPos_;
    const engine::Vector3 dest = mDestPos_;
    // Above the target's centre the curve bows to the right and reaches the start from above;
    // otherwise it bows to the left, with no offset in y.
    const float b = transform()->position().y > mRotateAttachPoint_.y ? 1.0f : -1.0f;
    engine::Ref<BumpToObject> self(this);
    engine::Tweens::Sequence()
        .SetId(gameObject())
        .Append(CurveTo({dest.x + b * mBackControlXOffset_, dest.y, dest.z},
                        {start.x + b * mBackControlXOffset_, start.y + (b > 0 ? mBackControlYOffset_ : 0), start.z},
                        start, mBackTime_))
        .Append(engine::TransformTweens::Rotate(transform(), mStartRotate_.eulerAngles(), kTurnBackSeconds))
        .AppendCallback([self] {
            BumpToObject* bump = self.get();
            if (!bump) return;
            bump->Ready();
            // The next circle has to count its 360 degrees from zero again.
            bump->mRotateAngle_ = 0;
            bump->mRotateRadius_ = 0.5f;
        });
}

void BumpToObject::OnDestroy() {
    // Both kinds of sequence carry the game object as their id, so this one call ends whichever is
    // running.
    engine::Tweens::Kill(gameObject());
}

void BumpToObject::Reflect(engine::TypeBuilder<BumpToObject>& t) {
    using F = BumpToObject;
    t.Field("mChance_", &F::mChance_);
    t.Field("mIntervalTime_", &F::mIntervalTime_);
    t.Field("mGoTime_", &F::mGoTime_);
    t.Field("mBackTime_", &F::mBackTime_);
    t.Field("mStayTime_", &F::mStayTime_);
    t.Field("mBackControlYOffset_", &F::mBackControlYOffset_);
    t.Field("mBackControlXOffset_", &F::mBackControlXOffset_);
    t.Field("mFaceLayerObject_", &F::mFaceLayerObject_);
    t.Field("mSerchRadius_", &F::mSerchRadius_);
    t.Field("mSerchType_", &F::mSerchType_);
    t.Field("mFaceChangeRate_", &F::mFaceChangeRate_);
    t.Field("mStaticSaveCount_", &F::mStaticSaveCount_);
    t.Field("mIsOpenCircularMotion_", &F::mIsOpenCircularMotion_);
    t.Field("mCircularMotionRadius_", &F::mCircularMotionRadius_);
    t.Field("mCircularMationSpeed_", &F::mCircularMationSpeed_);
}

ENGINE_REGISTER_TYPE(BumpToObject)
ENGINE_REGISTER_ENUM_NAMES(BumpToObject::SerchType, {{"eDefault", BumpToObject::SerchType::eDefault},
                                                     {"eRandom", BumpToObject::SerchType::eRandom},
                                                     {"eQuick", BumpToObject::SerchType::eQuick},
                                                     {"eNearest", BumpToObject::SerchType::eNearest},
                                                     {"eFarthest", BumpToObject::SerchType::eFarthest}});

}  // namespace game
