/*
 * Stores keys in time order and evaluates the curve between them. The constructor, SetKeys, AddKey
 * and MoveKey end in Sort, because Evaluate finds its segment by binary search and is only right
 * on sorted keys. Evaluate handles the empty curve and times outside the keys itself, then passes
 * two neighbouring keys to EvaluateSegment. That picks a step, a Hermite cubic or a weighted
 * Bézier from the tangents and weight modes of the facing sides.
 */
#include "platform/engine/AnimationCurve.h"

#include "platform/engine/EnumNames.h"
#include "platform/engine/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Treats the modes as bits: Both (3) & In (1) is 1, so the side is weighted; Out (2) & In (1) is
// 0, so it is not.
bool Weighted(WeightedMode mode, WeightedMode side) {
    return (static_cast<int>(mode) & static_cast<int>(side)) != 0;
}

float Bezier(float p0, float p1, float p2, float p3, float u) {
    float v = 1.0f - u;
    return v * v * v * p0 + 3.0f * v * v * u * p1 + 3.0f * v * u * u * p2 + u * u * u * p3;
}

}  // namespace

ENGINE_REGISTER_ENUM_NAMES(WeightedMode, {{"None", WeightedMode::None},
                                          {"In", WeightedMode::In},
                                          {"Out", WeightedMode::Out},
                                          {"Both", WeightedMode::Both}});

void Keyframe::Reflect(TypeBuilder<Keyframe>& t) {
    t.Field("time", &Keyframe::time);
    t.Field("value", &Keyframe::value);
    t.Field("inTangent", &Keyframe::inTangent);
    t.Field("outTangent", &Keyframe::outTangent);
    t.Field("inWeight", &Keyframe::inWeight);
    t.Field("outWeight", &Keyframe::outWeight);
    t.Field("weightedMode", &Keyframe::weightedMode);
}

// Loading goes through SetKeys, not straight into keys_, so keys stored out of order are sorted
// before the first Evaluate.
void AnimationCurve::Reflect(TypeBuilder<AnimationCurve>& t) {
    t.Property("keys", &AnimationCurve::keys, &AnimationCurve::SetKeys);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    Sort();
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below, so the curve becomes one key that holds valueStart
    // everywhere.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // Slope in value per unit of time: from (0, 0) to (2, 10) it is 5. Given to both facing sides,
    // it makes the Hermite cubic a straight line.
    float tangent = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, tangent), Keyframe(timeEnd, valueEnd, tangent, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // Both tangents default to 0, so the curve leaves and arrives flat. From 0 to 10 it gives
    // 1.5625 a quarter of the way and 5 at the middle.
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // Finds the first key later than time; the key before it opens the segment. With keys at 0, 1
    // and 2, time 1 gives the segment 1 to 2, and of several keys at one time the last opens it.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    return EvaluateSegment(*(it - 1), *it, time);
}

float AnimationCurve::EvaluateSegment(const Keyframe& a, const Keyframe& b, float time) {
    float dt = b.time - a.time;
    if (dt <= 0.0f) return a.value;
    // Must come before the arithmetic: at the segment's start an infinite tangent would be
    // multiplied by 0 and give NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    bool weighted = Weighted(a.weightedMode, WeightedMode::Out) || Weighted(b.weightedMode, WeightedMode::In);
    if (!weighted) {
        float u = (time - a.time) / dt;
        float u2 = u * u;
        float u3 = u2 * u;
        float h00 = 2.0f * u3 - 3.0f * u2 + 1.0f;
        float h10 = u3 - 2.0f * u2 + u;
        float h01 = -2.0f * u3 + 3.0f * u2;
        float h11 = u3 - u2;
        // Tangents are per unit of time while u runs 0 to 1, hence the factor dt. For keys (0, 0)
        // and (2, 10) with tangents of 5, time 1 gives 1.25 + 5 - 1.25 = 5.
        return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
    }
    // Weighted: a Bézier in (time, value) whose handles reach the weight times the span along each tangent.
    float wOut = Weighted(a.weightedMode, WeightedMode::Out) ? a.outWeight : 1.0f / 3.0f;
    // With 1/3 on both sides x(u) is linear in u and the result equals the Hermite branch, so one
    // weighted side can be mixed with a plain one.
    float wIn = Weighted(b.weightedMode, WeightedMode::In) ? b.inWeight : 1.0f / 3.0f;
    float x0 = 0.0f;
    float x1 = wOut * dt;
    float x2 = dt - wIn * dt;
    float x3 = dt;
    float y1 = a.value + a.outTangent * wOut * dt;
    float y2 = b.value - b.inTangent * wIn * dt;
    float x = time - a.time;
    // x(u) is monotonic for weights in 0..1: bisection finds u to float precision.
    float lo = 0.0f;
    float hi = 1.0f;
    for (int i = 0; i < 40; ++i) {
        float mid = 0.5f * (lo + hi);
        if (Bezier(x0, x1, x2, x3, mid) < x) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    // The curve is read at the u that was found, not at the fraction of time elapsed; the two
    // differ once a weight leaves 1/3.
    return Bezier(a.value, y1, y2, b.value, 0.5f * (lo + hi));
}

int AnimationCurve::AddKey(const Keyframe& key) {
    for (const auto& k : keys_) {
        if (k.time == key.time) return -1;
    }
    keys_.push_back(key);
    Sort();
    // The sort may have moved the new key, so its index is looked up by time: adding 2 to keys at
    // 0, 1 and 3 answers 2.
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i].time == key.time) return static_cast<int>(i);
    }
    return -1;
}

// An index out of range is ignored. A changed time can move the key and shift its neighbours, so
// indices held by the caller may name other keys afterwards.
void AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) return;
    keys_[static_cast<size_t>(index)] = key;
    Sort();
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    // Erasing keeps the order, so no sort is needed; later keys move down one index.
    keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    Sort();
}

void AnimationCurve::Sort() {
    // Compares times only. With the stable sort, keys at equal times stay in the order they were
    // given.
    const auto earlier = [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; };
    // The stable sort takes a scratch buffer from the heap even for keys already in order.
    if (!std::is_sorted(keys_.begin(), keys_.end(), earlier)) std::stable_sort(keys_.begin(), keys_.end(), earlier);
}

}  // namespace engine
