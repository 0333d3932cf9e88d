/*
 * Builds each kind of tween as a node made by the shared TweenManager and returns it wrapped in a
 * handle. Shakes and punches are worked out here, at creation, as lists of offsets that
 * OffsetTweener later plays back. The bulk controls first gather the nodes concerned, then act on
 * them one by one and return how many there were. The remaining methods pass straight through to
 * the manager.
 */
#include "platform/tween/Tweens.h"

#include "platform/engine/SpareVectors.h"
#include "platform/tween/SequenceNode.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

TweenManager& M() {
    return TweenManager::Instance();
}

// A vector of length 1: yaw turns in the x-y plane and pitch lifts it towards z. Yaw 90 with pitch
// 0 gives (0, 1, 0).
Vector3 RandomDirection(float yawDegrees, float pitchDegrees) {
    float yaw = yawDegrees * 0.0174532925f;
    float pitch = pitchDegrees * 0.0174532925f;
    return {std::cos(yaw) * std::cos(pitch), std::sin(yaw) * std::cos(pitch), std::sin(pitch)};
}

int PointCount(float duration, int vibrato) {
    // Vibrato is points per second, cut to a whole number: 10 over 0.25 s gives 2. The minimum of
    // 2 leaves one real offset before the closing zero, and keeps the fades from dividing by n - 1
    // = 0.
    return std::max(2, static_cast<int>(vibrato * duration));
}

std::vector<Vector3> ShakePoints(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    int n = PointCount(duration, vibrato);
    std::vector<Vector3> points;
    // The random draws happen once, when the tween is made, so its loops all repeat the same
    // shake.
    float yaw = M().RandomRange(0.0f, 360.0f);
    for (int i = 0; i < n - 1; ++i) {
        // Each offset swings to the far side of the one before, give or take `randomness`. At 0
        // the shake runs back and forth along one line; at 90 the turn is 90 to 270 degrees.
        if (i > 0) yaw += 180.0f + M().RandomRange(-randomness, randomness);
        float pitch = M().RandomRange(-randomness, randomness) * 0.5f;
        // With n = 5 the offsets fade through 1, 0.75, 0.5 and 0.25, and the closing zero ends the
        // shake.
        float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n - 1) : 1.0f;
        // Scaled per axis, so an axis with strength 0 doesn't move.
        points.push_back(Vector3::Scale(RandomDirection(yaw, pitch), strength) * fade);
    }
    points.push_back(Vector3::zero());
    return points;
}

std::vector<Vector3> PunchPoints(Vector3 punch, float duration, int vibrato, float elasticity) {
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    int n = PointCount(duration, vibrato);
    std::vector<Vector3> points;
    for (int i = 0; i < n - 1; ++i) {
        float fade = 1.0f - static_cast<float>(i) / static_cast<float>(n - 1);
        // Even points push along the punch and odd ones swing back by the elasticity. With n = 5
        // and elasticity 0.5 the factors are 1, -0.375, 0.5 and -0.125, then rest.
        points.push_back(punch * (fade * (i % 2 == 0 ? 1.0f : -elasticity)));
    }
    points.push_back(Vector3::zero());
    return points;
}

template <class F>
int ForMatching(const TweenId& key, F&& fn) {
    TweenManager::Busy busy;
    // A kept list, so killing or pausing a target's tweens allocates nothing once warm; a callback that matches
    // again takes another.
    ScratchVector<TweenNode*> nodes;
    // The list is complete before fn first runs, so tweens that a callback creates on the way are
    // not visited.
    M().Matching(key, *nodes);
    for (TweenNode* n : *nodes) fn(n);
    // Counts the matches, not the changes: pausing a tween that is already paused still counts.
    return static_cast<int>(nodes->size());
}

template <class F>
int ForAll(F&& fn) {
    TweenManager::Busy busy;
    // Works on roots, so tweens inside a sequence are not counted on their own.
    auto nodes = M().Roots();
    for (TweenNode* n : nodes) fn(n);
    return static_cast<int>(nodes.size());
}

}  // namespace

Tween Tweens::Rotate(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 euler,
                     float duration, RotateMode mode) {
    return Tween(M().Create<RotationTweener>(std::move(getter), std::move(setter), euler, duration, mode));
}

Tween Tweens::BlendableRotateBy(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 by,
                                float duration) {
    return Tween(M().Create<BlendableRotationTweener>(std::move(getter), std::move(setter), by, duration));
}

Tween Tweens::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                    Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    auto points = ShakePoints(duration, strength, vibrato, randomness, fadeOut);
    // The last argument marks the offsets as plain values, so snapping applies to them.
    return Tween(M().Create<OffsetTweener>(std::move(getter), std::move(setter), std::move(points), duration, false));
}

namespace {

// Offsets are Euler angles on top of the start rotation, so the end is the start rotation exactly.
Tween RotationOffsets(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                      std::vector<Vector3> points, float duration) {
    // Shared, because the two lambdas are stored as separate functions and the writer needs the
    // rotation the reader found.
    auto start = std::make_shared<Quaternion>();
    // Runs in OffsetTweener::Startup, before the first write. Returning zero makes the tweener's
    // start value zero, so the setter below receives the bare offset.
    auto read = [getter = std::move(getter), start] {
        *start = getter();
        return Vector3::zero();
    };
    auto write = [setter = std::move(setter), start](Vector3 offset) {
        // At rest the stored rotation is written back as it was read, with no product that could
        // round it. Other offsets multiply on the right, so they turn about the object's own axes.
        setter(offset == Vector3::zero() ? *start : *start * Quaternion::Euler(offset));
    };
    // Marked as rotation so that snapping never rounds the angles.
    return Tween(M().Create<OffsetTweener>(std::move(read), std::move(write), std::move(points), duration, true));
}

}  // namespace

Tween Tweens::ShakeRotation(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, float duration,
                            Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return RotationOffsets(std::move(getter), std::move(setter),
                           ShakePoints(duration, strength, vibrato, randomness, fadeOut), duration);
}

Tween Tweens::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch, float duration,
                    int vibrato, float elasticity) {
    return Tween(M().Create<OffsetTweener>(std::move(getter), std::move(setter),
                                           PunchPoints(punch, duration, vibrato, elasticity), duration, false));
}

Tween Tweens::PunchRotation(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 punch,
                            float duration, int vibrato, float elasticity) {
    return RotationOffsets(std::move(getter), std::move(setter), PunchPoints(punch, duration, vibrato, elasticity),
                           duration);
}

Tween Tweens::Path(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                   std::vector<BezierSegment> segments, float duration) {
    return Tween(M().Create<PathTweener>(std::move(getter), std::move(setter), std::move(segments), duration));
}

Tween Tweens::TypeText(std::function<void(const std::string&)> setter, const std::string& text, float duration,
                       bool richText) {
    return Tween(M().Create<TextTweener>(std::move(setter), text, duration, richText));
}

engine::Sequence Tweens::Sequence() {
    auto* node = M().Create<SequenceNode>();
    // Linear, so the sequence's own time runs evenly and the easing is left to the tweens inside
    // it.
    node->ease = Ease::Linear;
    return engine::Sequence(node);
}

// The node has no length of its own: the whole wait is its delay, and the callback is its
// completion event.
Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    auto* node = M().Create<EmptyTween>();
    node->delay = delay;
    // Nodes start with the delay marked as over, so a positive delay has to clear the flag. Zero
    // or a negative delay leaves nothing to wait for.
    node->delayComplete = delay <= 0.0f;
    node->ignoreTimeScale = ignoreTimeScale;
    node->onComplete = std::move(callback);
    return Tween(node);
}

Tween Tweens::Interval(float duration) {
    auto* node = M().Create<EmptyTween>();
    // A negative length would run time backwards in a sequence, so it counts as zero.
    node->duration = std::max(0.0f, duration);
    return Tween(node);
}

int Tweens::Kill(const TweenId& idOrTarget, bool complete) {
    return ForMatching(idOrTarget, [complete](TweenNode* n) { M().Kill(n, complete); });
}

int Tweens::Complete(const TweenId& idOrTarget, bool withCallbacks) {
    // Without callbacks the tweens' own events, such as onComplete, still fire; just the callbacks
    // placed in sequences are left out.
    auto mode = withCallbacks ? CallbackMode::All : CallbackMode::TweenEvents;
    return ForMatching(idOrTarget, [mode](TweenNode* n) { M().Complete(n, mode); });
}

int Tweens::Pause(const TweenId& idOrTarget) {
    // Changes the flag alone, so position, loops and elapsed delay stay where Play can pick them
    // up.
    return ForMatching(idOrTarget, [](TweenNode* n) { n->playing = false; });
}

int Tweens::Play(const TweenId& idOrTarget) {
    // A completed tween stays stopped, since it has nothing left to play; Restart is the call that
    // runs it again.
    return ForMatching(idOrTarget, [](TweenNode* n) { n->playing = !n->complete; });
}

int Tweens::Restart(const TweenId& idOrTarget) {
    return ForMatching(idOrTarget, [](TweenNode* n) {
        // Rewinds first, delay included, so the tween waits out its delay again before it moves.
        n->Rewind(true);
        n->playing = true;
        // A finished tween that was kept may be parked out of the frame step, where the playing
        // flag alone would not move it.
        M().Wake(n);
    });
}

// Just reads state and calls nothing back, so unlike the bulk controls it holds no Busy.
bool Tweens::IsTweening(const TweenId& idOrTarget, bool alsoPaused) {
    ScratchVector<TweenNode*> nodes;
    M().Matching(idOrTarget, *nodes);
    for (TweenNode* n : *nodes) {
        // A tween still waiting out its delay counts as tweening, as the delay isn't looked at.
        if (!n->complete && (alsoPaused || n->playing)) return true;
    }
    return false;
}

int Tweens::KillAll(bool complete) {
    return ForAll([complete](TweenNode* n) { M().Kill(n, complete); });
}

int Tweens::PauseAll() {
    return ForAll([](TweenNode* n) { n->playing = false; });
}

int Tweens::PlayAll() {
    // As in Play, completed tweens are not set running, though they are included in the count.
    return ForAll([](TweenNode* n) { n->playing = !n->complete; });
}

int Tweens::ActiveCount() {
    return M().ActiveCount();
}

float Tweens::timeScale() {
    return M().timeScale();
}

void Tweens::SetTimeScale(float scale) {
    M().SetTimeScale(scale);
}

void Tweens::SetSeed(uint32_t seed) {
    M().SetSeed(seed);
}

void Tweens::Update(double scaledDelta, double unscaledDelta) {
    M().Update(scaledDelta, unscaledDelta);
}

void Tweens::Clear() {
    M().Clear();
}

}  // namespace engine
