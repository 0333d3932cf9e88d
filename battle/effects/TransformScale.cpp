/*
 * Builds a tween sequence from the scale entries at each enable, and at the disable kills it and
 * restores the scale saved at the start. An entry with a duration becomes one tween per masked
 * axis, run side by side; one without becomes an immediate change or a callback in the sequence.
 * Saving the scale comes first, since it is both the multiplier for the targets and the value to
 * restore.
 */
#include "battle/effects/TransformScale.h"

#include "battle/effects/StepSequence.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"

#include <array>

namespace game {

namespace {

using Axis = engine::TransformTweens::Axis;

constexpr std::array<std::pair<int, Axis>, 3> kAxes{
    {{TransformScale::kX, Axis::X}, {TransformScale::kY, Axis::Y}, {TransformScale::kZ, Axis::Z}}};

float AxisOf(const engine::Vector3& v, Axis a) {
    return a == Axis::X ? v.x : a == Axis::Y ? v.y : v.z;
}

// The masked axes of `scale` set to `to`, the others kept.
engine::Vector3 Masked(engine::Vector3 scale, const engine::Vector3& to, int mask) {
    if (mask & TransformScale::kX) scale.x = to.x;
    if (mask & TransformScale::kY) scale.y = to.y;
    if (mask & TransformScale::kZ) scale.z = to.z;
    return scale;
}

}  // namespace

void TransformScale::OnEnable() {
    mTransform_ = transform();
    engine::Transform* t = mTransform_.get();
    mOriginScale_ = t->localScale();
    // An entry without an axis would add no step, yet it would count as the first one and its
    // delay would hold back the others, so it is dropped here.
    std::vector<ScaleData> counted;
    for (const ScaleData& d : mScaleDataLists_)
        if (d.mask_ & kAll) counted.push_back(d);
    engine::Ref<engine::Transform> ref(t);
    bool first = true;
    // The builder calls this lambda before it returns, so capturing locals by reference holds; the
    // callbacks inside run later and therefore copy what they need.
    mSeq_ = BuildStepSequence(counted, mLoopTime_, [&](engine::Sequence& seq, const ScaleData& d) {
        const bool isFirst = first;
        first = false;
        if (d.duration_ <= 0) {
            const engine::Vector3 to = d.scaleTo_;
            const int mask = d.mask_;
            if (isFirst) {
                // A leading instant entry takes effect during OnEnable itself, ahead of any delay,
                // and is not part of the sequence that loops.
                t->SetLocalScale(Masked(t->localScale(), to, mask));
            } else {
                seq.AppendCallback([ref, to, mask] {
                    if (engine::Transform* tt = ref.get()) tt->SetLocalScale(Masked(tt->localScale(), to, mask));
                });
            }
            return;
        }
        bool appended = false;
        for (const auto& [bit, axis] : kAxes) {
            if (!(d.mask_ & bit)) continue;
            // With a scale of 3 at the enable, a `scaleTo_` of 0.5 ends at 1.5, or at 0.5 when
            // `mUseUnScale_` is set.
            const float factor = mUseUnScale_ ? 1 : AxisOf(mOriginScale_, axis);
            engine::Tween step =
                engine::TransformTweens::ScaleAxis(t, axis, AxisOf(d.scaleTo_, axis) * factor, d.duration_);
            // The first masked axis opens a new step and the others join it, so an entry lasts
            // `duration_` once and not once per axis.
            if (appended)
                seq.Join(step);
            else
                seq.Append(step);
            appended = true;
        }
    });
    mSeq_.SetLink(gameObject());
}

void TransformScale::OnDisable() {
    mSeq_.Kill(false);
    if (engine::Transform* t = mTransform_.get()) t->SetLocalScale(mOriginScale_);
}

void TransformScale::ScaleData::Reflect(engine::TypeBuilder<ScaleData>& t) {
    t.Field("scaleTo_", &ScaleData::scaleTo_);
    t.Field("duration_", &ScaleData::duration_);
    t.Field("delay_", &ScaleData::delay_);
    t.Field("mask_", &ScaleData::mask_);
}

void TransformScale::Reflect(engine::TypeBuilder<TransformScale>& t) {
    t.Field("mScaleDataLists_", &TransformScale::mScaleDataLists_);
    t.Field("mLoopTime_", &TransformScale::mLoopTime_);
    t.Field("mUseUnScale_", &TransformScale::mUseUnScale_);
}

ENGINE_REGISTER_TYPE(TransformScale)

}  // namespace game
