#pragma once

#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tweens.h"

#include <vector>

namespace engine {

// Tween shortcuts on a transform. Each tween has the transform as its target (so Tweens::Kill(transform) reaches
// it) and dies silently with it. A null transform logs and answers an empty handle, which sequences skip.
class TransformTweens {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    static Tween Move(Transform* t, Vector3 end, float duration, bool snapping = false);
    static Tween LocalMove(Transform* t, Vector3 end, float duration, bool snapping = false);
    // One coordinate of the world or local position; the others are left to whatever else moves them.
    static Tween MoveAxis(Transform* t, Axis axis, float end, float duration, bool snapping = false);
    static Tween LocalMoveAxis(Transform* t, Axis axis, float end, float duration, bool snapping = false);
    static Tween MoveX(Transform* t, float end, float duration, bool snapping = false) {
        return MoveAxis(t, Axis::X, end, duration, snapping);
    }
    static Tween MoveY(Transform* t, float end, float duration, bool snapping = false) {
        return MoveAxis(t, Axis::Y, end, duration, snapping);
    }
    static Tween LocalMoveX(Transform* t, float end, float duration, bool snapping = false) {
        return LocalMoveAxis(t, Axis::X, end, duration, snapping);
    }
    static Tween LocalMoveY(Transform* t, float end, float duration, bool snapping = false) {
        return LocalMoveAxis(t, Axis::Y, end, duration, snapping);
    }

    static Tween Rotate(Transform* t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform* t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
    // Turns by the angles about the parent's (local) or world axes, adding up with other blendable turns.
    static Tween BlendableRotateBy(Transform* t, Vector3 by, float duration);
    static Tween BlendableLocalRotateBy(Transform* t, Vector3 by, float duration);
    static Tween LookAt(Transform* t, Vector3 worldPoint, float duration, Vector3 up = Vector3::up());

    static Tween Scale(Transform* t, Vector3 end, float duration);
    static Tween Scale(Transform* t, float end, float duration) { return Scale(t, Vector3(end, end, end), duration); }
    static Tween ScaleAxis(Transform* t, Axis axis, float end, float duration);

    // Local position and rotation, ending where they started.
    static Tween PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f,
                               bool snapping = false);
    static Tween PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    static Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    static Tween ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
    static Tween ShakePosition(Transform* t, float duration, float strength = 1.0f, int vibrato = 10,
                               float randomness = 90.0f, bool snapping = false, bool fadeOut = true) {
        Vector3 s(strength, strength, strength);
        return ShakePosition(t, duration, s, vibrato, randomness, snapping, fadeOut);
    }
    static Tween ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeRotation(Transform* t, float duration, float strength = 90.0f, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true) {
        return ShakeRotation(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
    }

    // Cubic Bézier path from where the transform is when the tween starts, world or local.
    static Tween Path(Transform* t, std::vector<BezierSegment> segments, float duration);
    static Tween LocalPath(Transform* t, std::vector<BezierSegment> segments, float duration);
};

}  // namespace engine
