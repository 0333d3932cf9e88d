/*
 * Turns a loop number and a position within the loop into a value, and hands that value to the
 * setter each tweener was built with. Tweeners with a start value read it in Startup or ApplyFrom,
 * which must therefore run before ApplyState. Most states are worked out afresh from that start,
 * so seeks and rewinds need no history; the blendable rotation instead remembers what it last
 * applied. Easing goes through TweenerProgress, and RotationTweener also counts incremental loops
 * and the parent's shifts.
 */
#include "platform/tween/Tweeners.h"

#include "platform/engine/EnumNames.h"

#include <algorithm>
#include <cctype>

namespace engine {

ENGINE_REGISTER_ENUM_NAMES(RotateMode, {{"Fast", RotateMode::Fast},
                                        {"FastBeyond360", RotateMode::FastBeyond360},
                                        {"WorldAxisAdd", RotateMode::WorldAxisAdd},
                                        {"LocalAxisAdd", RotateMode::LocalAxisAdd}});

float TweenerProgress(const TweenNode& node, int loop, double position, bool complete) {
    bool backward = node.loopType == LoopType::Yoyo && loop % 2 == 1;
    // A zero-length tween has no position to divide by, so the complete flag alone picks its end
    // or its start.
    double t = node.duration > 0.0 ? position / node.duration : (complete ? 1.0 : 0.0);
    // Mirrored before easing, so the way back retraces the same curve: 0.25 s into loop 1 of a 1 s
    // yoyo, t is 0.75.
    if (backward) t = 1.0 - t;
    // Only the input is clamped. The eased result may leave 0..1, so callers that can't use such
    // values limit it themselves.
    return node.EvaluateEase(static_cast<float>(std::clamp(t, 0.0, 1.0)));
}

namespace {

float LoopedProgress(const TweenNode& node, int loop, double position, bool complete) {
    float e = TweenerProgress(node, loop, position, complete);
    // A complete state ignores `loop` and counts the loops before the last: with 3 loops and an
    // ease ending at 1 it gives 1 + 2 = 3. The max keeps a loop count below 1 from subtracting.
    if (node.loopType == LoopType::Incremental) e += static_cast<float>(complete ? std::max(node.loops, 1) - 1 : loop);
    return e;
}

}  // namespace

// With 3 incremental loops and an ease ending at 1, one run is worth 3, so a runShift of 2 adds 6
// to the progress.
float TweenerAccumulatedProgress(const TweenNode& node, int loop, double position, bool complete) {
    float e = LoopedProgress(node, loop, position, complete);
    if (node.runShift == 0.0f) return e;
    // One run moves the value by what the tweener's complete state adds (yoyo and flash runs may add nothing).
    return e + node.runShift * LoopedProgress(node, std::max(node.loops, 1) - 1, node.duration, true);
}

namespace {

// The per-axis difference taken the short way round.
float ShortDelta(float delta) {
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough to land in
    // -180..180: 350 becomes -10, and 540 becomes 180.
    float d = std::fmod(delta, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

Vector3 Lerp3(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}

}  // namespace

RotationTweener::RotationTweener(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                                 Vector3 euler, double seconds, RotateMode mode)
    : getter_(std::move(getter)), setter_(std::move(setter)), given_(euler), mode_(mode) {
    duration = seconds;
}

bool RotationTweener::Startup() {
    // ApplyFrom has already fixed the start and the change; reading the getter again would replace
    // them with the current rotation.
    if (fromApplied_) return true;
    startRotation_ = getter_();
    startEuler_ = startRotation_.eulerAngles();
    // The add modes keep the angles as a turn to multiply onto startRotation_, so `relative` plays
    // no part here.
    if (mode_ == RotateMode::WorldAxisAdd || mode_ == RotateMode::LocalAxisAdd) {
        change_ = given_;
        return true;
    }
    Vector3 end = relative ? startEuler_ + given_ : given_;
    change_ = end - startEuler_;
    // From 350 to 10 degrees the change of -340 becomes 20. Relative turns are left whole, so a
    // relative 720 still turns twice.
    if (mode_ == RotateMode::Fast && !relative) {
        change_ = {ShortDelta(change_.x), ShortDelta(change_.y), ShortDelta(change_.z)};
    }
    return true;
}

// Swaps the roles: the given angles become the start, and the current rotation becomes the end. It
// does nothing once the tween has started or its objects are gone.
void RotationTweener::ApplyFrom(bool fromRelative) {
    if (startupDone || !AreBindingsAlive()) return;
    Quaternion current = getter_();
    Vector3 currentEuler = current.eulerAngles();
    Vector3 from = (fromRelative || relative) ? currentEuler + given_ : given_;
    startEuler_ = from;
    startRotation_ = Quaternion::Euler(from);
    change_ = currentEuler - from;
    if (mode_ == RotateMode::Fast) change_ = {ShortDelta(change_.x), ShortDelta(change_.y), ShortDelta(change_.z)};
    // Start and end are now both Euler angles, so the add modes fall back to Fast and ApplyState
    // interpolates from startEuler_.
    mode_ = mode_ == RotateMode::FastBeyond360 ? mode_ : RotateMode::Fast;
    fromApplied_ = true;
    startupDone = true;
    setter_(startRotation_);
}

void RotationTweener::ApplyState(int loop, double pos, bool isComplete) {
    float e = TweenerAccumulatedProgress(*this, loop, pos, isComplete);
    switch (mode_) {
        case RotateMode::WorldAxisAdd:
            // Multiplying on the left turns about the world axes; the case below multiplies on the
            // right, for the object's own axes.
            setter_(Quaternion::Euler(change_ * e) * startRotation_);
            break;
        case RotateMode::LocalAxisAdd:
            setter_(startRotation_ * Quaternion::Euler(change_ * e));
            break;
        default:
            // Interpolates the angles and not the quaternions, because a 720 degree change as a
            // quaternion would equal no turn at all.
            setter_(Quaternion::Euler(startEuler_ + change_ * e));
            break;
    }
}

BlendableRotationTweener::BlendableRotationTweener(std::function<Quaternion()> getter,
                                                   std::function<void(Quaternion)> setter, Vector3 by, double seconds)
    : getter_(std::move(getter)), setter_(std::move(setter)), by_(by) {
    duration = seconds;
}

bool BlendableRotationTweener::Startup() {
    // A new run has applied nothing yet; an old value here would be taken back out on the first
    // step.
    applied_ = Quaternion::identity();
    return true;
}

void BlendableRotationTweener::ApplyState(int loop, double pos, bool isComplete) {
    float e = TweenerProgress(*this, loop, pos, isComplete);
    Quaternion total = Quaternion::Euler(by_ * e);
    // Only the part not yet applied: going from 22.5 to 45 degrees about one axis, the step is
    // 22.5. When progress falls, the step turns back.
    Quaternion step = total * Quaternion::Inverse(applied_);
    applied_ = total;
    // Reads the rotation at every step, so turns made by others since the last one are kept.
    setter_(step * getter_());
}

OffsetTweener::OffsetTweener(Getter getter, Setter setter, std::vector<Vector3> points, double seconds, bool asRotation)
    : getter_(std::move(getter)), setter_(std::move(setter)), points_(std::move(points)), asRotation_(asRotation) {
    duration = seconds;
    ease = Ease::Linear;
    // Guarantees at least one point and an end at rest. ApplyState relies on the list not being
    // empty when it takes size() - 1.
    if (points_.empty() || !(points_.back() == Vector3::zero())) points_.push_back(Vector3::zero());
}

bool OffsetTweener::Startup() {
    start_ = getter_();
    return true;
}

void OffsetTweener::ApplyState(int loop, double pos, bool isComplete) {
    float e = TweenerProgress(*this, loop, pos, isComplete);
    Vector3 offset;
    // Lands on the start value exactly, and keeps an ease above 1 from running past the last
    // point.
    if (e >= 1.0f) {
        offset = Vector3::zero();
    } else {
        // Each point gets an equal share of the progress: with 4 points and e = 0.6, x is 2.4, so
        // the offset lies 0.4 of the way from points_[1] to points_[2].
        float x = std::max(0.0f, e) * static_cast<float>(points_.size());
        size_t i = std::min(static_cast<size_t>(x), points_.size() - 1);
        Vector3 from = i == 0 ? Vector3::zero() : points_[i - 1];
        offset = Lerp3(from, points_[i], x - static_cast<float>(i));
    }
    Vector3 v = start_ + offset;
    // Rotation offsets are angles and are never rounded, even with snapping on.
    setter_(snapping && !asRotation_ ? tween_detail::Snap(v) : v);
}

namespace {

Vector3 BezierPoint(const Vector3& p0, const BezierSegment& s, float u) {
    float v = 1.0f - u;
    return p0 * (v * v * v) + s.control1 * (3.0f * v * v * u) + s.control2 * (3.0f * v * u * u) + s.end * (u * u * u);
}

}  // namespace

PathTweener::PathTweener(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                         std::vector<BezierSegment> segments, double seconds)
    : getter_(std::move(getter)), setter_(std::move(setter)), segments_(std::move(segments)) {
    duration = seconds;
}

bool PathTweener::Startup() {
    start_ = getter_();
    // The table starts with 0 and gets kSubdivisions entries per segment, so entry k is the length
    // travelled after k pieces. Lengths are straight chords between curve points.
    cumulative_.assign(1, 0.0f);
    total_ = 0.0f;
    Vector3 p0 = start_;
    for (const auto& seg : segments_) {
        Vector3 prev = p0;
        for (int k = 1; k <= kSubdivisions; ++k) {
            Vector3 p = BezierPoint(p0, seg, static_cast<float>(k) / kSubdivisions);
            total_ += Vector3::Distance(prev, p);
            cumulative_.push_back(total_);
            prev = p;
        }
        p0 = seg.end;
    }
    // Before the first waypoint, so entering segment 0 reports waypoint 0.
    lastWaypoint_ = -1;
    return true;
}

Vector3 PathTweener::PointAt(float distance, int& segment) const {
    segment = 0;
    if (segments_.empty()) return start_;
    if (distance >= total_) {
        // One past the last segment index, which ApplyState reports as the final waypoint. A path
        // of zero length also ends up here.
        segment = static_cast<int>(segments_.size());
        return segments_.back().end;
    }
    // Finds the first entry beyond the distance; the piece starts one entry earlier. The max keeps
    // a negative distance, from an ease below 0, on piece 0.
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
    size_t piece = static_cast<size_t>(std::max<std::ptrdiff_t>(1, it - cumulative_.begin())) - 1;
    float span = cumulative_[piece + 1] - cumulative_[piece];
    float frac = span > 0.0f ? (distance - cumulative_[piece]) / span : 0.0f;
    size_t seg = piece / kSubdivisions;
    // Piece 23, half travelled, is segment 2 at u = (3 + 0.5) / 10 = 0.35.
    float u = (static_cast<float>(piece % kSubdivisions) + frac) / kSubdivisions;
    segment = static_cast<int>(seg);
    Vector3 p0 = seg == 0 ? start_ : segments_[seg - 1].end;
    return BezierPoint(p0, segments_[seg], u);
}

void PathTweener::ApplyState(int loop, double pos, bool isComplete) {
    float e = TweenerProgress(*this, loop, pos, isComplete);
    int segment = 0;
    Vector3 p = PointAt(e * total_, segment);
    setter_(snapping ? tween_detail::Snap(p) : p);
    // Waypoint i is reached when the path enters segment i; the last one at the end.
    if (segment < lastWaypoint_) lastWaypoint_ = segment - 1;
    // A jump from waypoint 0 to segment 3 reports 1, 2 and 3 in order; going back from 3 to 1
    // reports just 1.
    while (lastWaypoint_ < segment) {
        ++lastWaypoint_;
        if (onWaypointChange) GameCall::Run("tween OnWaypointChange", [this] { onWaypointChange(lastWaypoint_); });
        // The callback may have killed this tween, so no further waypoints are reported.
        if (killed) return;
    }
}

TextTweener::TextTweener(std::function<void(const std::string&)> setter, const std::string& text, double seconds,
                         bool richText)
    : setter_(std::move(setter)) {
    duration = seconds;
    ease = Ease::Linear;
    for (size_t i = 0; i < text.size();) {
        if (richText && text[i] == '<') {
            size_t close = text.find('>', i);
            size_t nameAt = i + 1 < text.size() && text[i + 1] == '/' ? i + 2 : i + 1;
            // A tag needs a closing '>', a letter after '<' or '</', and no other '<' in between.
            // So "<b>" is a tag, while "a < b" and "<3>" are typed as plain text.
            bool isTag = close != std::string::npos && nameAt < close &&
                         std::isalpha(static_cast<unsigned char>(text[nameAt])) && text.find('<', i + 1) > close;
            if (isTag) {
                tokens_.push_back({text.substr(i, close - i + 1), true});
                i = close + 1;
                continue;
            }
        }
        // One UTF-8 code point.
        auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length; a byte that can't start a code point is taken alone, so
        // the loop still moves on.
        size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        len = std::min(len, text.size() - i);
        tokens_.push_back({text.substr(i, len), false});
        ++visible_;
        i += len;
    }
}

// Tags are kept even past the visible limit, so opened tags stay closed: 2 characters of
// "<b>abc</b>" give "<b>ab</b>".
std::string TextTweener::TextAt(int visible) const {
    std::string out;
    int shown = 0;
    for (const auto& token : tokens_) {
        if (token.tag) {
            out += token.text;
        } else if (shown < visible) {
            out += token.text;
            ++shown;
        }
    }
    return out;
}

void TextTweener::ApplyState(int loop, double pos, bool isComplete) {
    float e = std::clamp(TweenerProgress(*this, loop, pos, isComplete), 0.0f, 1.0f);
    // The small addition keeps a product that rounds to just under a whole number from showing one
    // character too few.
    int count = e >= 1.0f ? visible_ : static_cast<int>(std::floor(e * static_cast<float>(visible_) + 1e-4f));
    // The setter runs only when the count changes. shown_ starts at -1, so the first state is
    // written even with 0 characters.
    if (count == shown_) return;
    shown_ = count;
    setter_(TextAt(count));
}

}  // namespace engine
