/*
 * Builds tweens that drive a transform's position, rotation or scale by handing a getter and
 * setter pair to the Tweens factories. Each public method rejects a null transform first, then
 * picks the world or local accessors, and last binds the new tween to the transform as its target.
 * The getters and setters hold a Ref, not the raw pointer, because they run long after the method
 * has returned. Whole values go through Accessors, while single coordinates use lambdas that read,
 * change one component and write back.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"

namespace engine {
namespace {

// Runs before anything else in each public method, since LookAt reads the transform directly.
// `what` is the method name put into the warning; on false the caller returns an empty handle.
bool Check(const Transform* t, const char* what) {
    if (t) return true;
    Log::Warning(std::string("Tween ") + what + ": no transform");
    return false;
}

// Applied last, once the factory and any snapping option have produced the handle. An empty handle
// passes through unchanged, because the options act only on a live node.
Tween Bind(Tween tween, Transform* t) {
    return tween.SetTarget(t);
}

// Accessor pairs through a weak handle; the tween checks liveness before each use.
struct Accessors {
    // Each accessor copies this Ref into its lambda, so the functions stay usable after the local
    // Accessors value goes out of scope.
    Ref<Transform> ref;
    std::function<Vector3()> Position() const {
        return [r = ref] { return r->position(); };
    }
    std::function<void(Vector3)> SetPosition() const {
        return [r = ref](Vector3 v) { r->SetPosition(v); };
    }
    std::function<Vector3()> LocalPosition() const {
        return [r = ref] { return r->localPosition(); };
    }
    std::function<void(Vector3)> SetLocalPosition() const {
        return [r = ref](Vector3 v) { r->SetLocalPosition(v); };
    }
    std::function<Quaternion()> Rotation() const {
        return [r = ref] { return r->rotation(); };
    }
    std::function<void(Quaternion)> SetRotation() const {
        return [r = ref](Quaternion q) { r->SetRotation(q); };
    }
    std::function<Quaternion()> LocalRotation() const {
        return [r = ref] { return r->localRotation(); };
    }
    std::function<void(Quaternion)> SetLocalRotation() const {
        return [r = ref](Quaternion q) { r->SetLocalRotation(q); };
    }
    std::function<Vector3()> LocalScale() const {
        return [r = ref] { return r->localScale(); };
    }
    std::function<void(Vector3)> SetLocalScale() const {
        return [r = ref](Vector3 v) { r->SetLocalScale(v); };
    }
};

// Tweens a single float, so the end value and the interpolation concern one coordinate only.
// `world` chooses the space for the read and the write alike; mixing the two would move the
// transform under an offset parent.
Tween AxisTween(Transform* t, int axis, float end, float duration, bool snapping, bool world) {
    Ref<Transform> ref(t);
    auto get = [ref, axis, world] { return (world ? ref->position() : ref->localPosition())[axis]; };
    auto set = [ref, axis, world](float v) {
        // The position is read again on every write, so changes made to the other two coordinates
        // since the last step survive. With the transform at (1, 2, 3), axis 1 and v = 5, it
        // writes (1, 5, 3).
        Vector3 p = world ? ref->position() : ref->localPosition();
        p[axis] = v;
        world ? ref->SetPosition(p) : ref->SetLocalPosition(p);
    };
    return Bind(Tweens::To(get, set, end, duration).SetSnapping(snapping), t);
}

}  // namespace

Tween TransformTweens::Move(Transform* t, Vector3 end, float duration, bool snapping) {
    if (!Check(t, "Move")) return {};
    Accessors a{t};
    return Bind(Tweens::To(a.Position(), a.SetPosition(), end, duration).SetSnapping(snapping), t);
}

Tween TransformTweens::LocalMove(Transform* t, Vector3 end, float duration, bool snapping) {
    if (!Check(t, "LocalMove")) return {};
    Accessors a{t};
    return Bind(Tweens::To(a.LocalPosition(), a.SetLocalPosition(), end, duration).SetSnapping(snapping), t);
}

Tween TransformTweens::MoveAxis(Transform* t, Axis axis, float end, float duration, bool snapping) {
    if (!Check(t, "MoveAxis")) return {};
    // The Axis values 0, 1 and 2 serve directly as the component index into Vector3, so their
    // numbering must not change.
    return AxisTween(t, static_cast<int>(axis), end, duration, snapping, true);
}

Tween TransformTweens::LocalMoveAxis(Transform* t, Axis axis, float end, float duration, bool snapping) {
    if (!Check(t, "LocalMoveAxis")) return {};
    return AxisTween(t, static_cast<int>(axis), end, duration, snapping, false);
}

Tween TransformTweens::Rotate(Transform* t, Vector3 euler, float duration, RotateMode mode) {
    if (!Check(t, "Rotate")) return {};
    Accessors a{t};
    return Bind(Tweens::Rotate(a.Rotation(), a.SetRotation(), euler, duration, mode), t);
}

Tween TransformTweens::LocalRotate(Transform* t, Vector3 euler, float duration, RotateMode mode) {
    if (!Check(t, "LocalRotate")) return {};
    Accessors a{t};
    return Bind(Tweens::Rotate(a.LocalRotation(), a.SetLocalRotation(), euler, duration, mode), t);
}

Tween TransformTweens::BlendableRotateBy(Transform* t, Vector3 by, float duration) {
    if (!Check(t, "BlendableRotateBy")) return {};
    Accessors a{t};
    // Shares its factory with the local variant below; only the accessor pair decides which
    // rotation is turned.
    return Bind(Tweens::BlendableRotateBy(a.Rotation(), a.SetRotation(), by, duration), t);
}

Tween TransformTweens::BlendableLocalRotateBy(Transform* t, Vector3 by, float duration) {
    if (!Check(t, "BlendableLocalRotateBy")) return {};
    Accessors a{t};
    return Bind(Tweens::BlendableRotateBy(a.LocalRotation(), a.SetLocalRotation(), by, duration), t);
}

Tween TransformTweens::LookAt(Transform* t, Vector3 worldPoint, float duration, Vector3 up) {
    if (!Check(t, "LookAt")) return {};
    // The goal is worked out once, at the call, from where the transform is then. If the transform
    // moves before or during the tween, the goal does not follow. For a transform at (1, 0, 0) and
    // a point at (1, 0, 5), the direction is (0, 0, 5).
    Quaternion goal = Quaternion::LookRotation(worldPoint - t->position(), up);
    Accessors a{t};
    // The goal goes in as Euler angles because the rotate factory takes its end value in that
    // form.
    return Bind(Tweens::Rotate(a.Rotation(), a.SetRotation(), goal.eulerAngles(), duration, RotateMode::Fast), t);
}

Tween TransformTweens::Scale(Transform* t, Vector3 end, float duration) {
    if (!Check(t, "Scale")) return {};
    Accessors a{t};
    return Bind(Tweens::To(a.LocalScale(), a.SetLocalScale(), end, duration), t);
}

Tween TransformTweens::ScaleAxis(Transform* t, Axis axis, float end, float duration) {
    if (!Check(t, "ScaleAxis")) return {};
    Ref<Transform> ref(t);
    int i = static_cast<int>(axis);
    auto get = [ref, i] { return ref->localScale()[i]; };
    auto set = [ref, i](float v) {
        // Same read, change and write as in AxisTween, so tweens on different scale axes can run
        // together. A scale of (1, 1, 1) with i = 2 and v = 2 becomes (1, 1, 2).
        Vector3 s = ref->localScale();
        s[i] = v;
        ref->SetLocalScale(s);
    };
    return Bind(Tweens::To(get, set, end, duration), t);
}

Tween TransformTweens::PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity,
                                     bool snapping) {
    if (!Check(t, "PunchPosition")) return {};
    Accessors a{t};
    // Works on the local position, so movement of a parent still carries the transform along
    // during the punch.
    return Bind(Tweens::Punch(a.LocalPosition(), a.SetLocalPosition(), punch, duration, vibrato, elasticity)
                    .SetSnapping(snapping),
                t);
}

Tween TransformTweens::PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!Check(t, "PunchRotation")) return {};
    Accessors a{t};
    // Rotation needs its own factory: these accessors carry quaternions, while the plain punch
    // used for position and scale works on vectors.
    return Bind(Tweens::PunchRotation(a.LocalRotation(), a.SetLocalRotation(), punch, duration, vibrato, elasticity),
                t);
}

Tween TransformTweens::PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!Check(t, "PunchScale")) return {};
    Accessors a{t};
    return Bind(Tweens::Punch(a.LocalScale(), a.SetLocalScale(), punch, duration, vibrato, elasticity), t);
}

Tween TransformTweens::ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                                     bool snapping, bool fadeOut) {
    if (!Check(t, "ShakePosition")) return {};
    Accessors a{t};
    // Mind the order: this method takes snapping before fadeOut, but the factory receives only
    // fadeOut, and snapping is set afterwards as an option. Both are bools, so a swap would
    // compile unnoticed.
    return Bind(Tweens::Shake(a.LocalPosition(), a.SetLocalPosition(), duration, strength, vibrato, randomness, fadeOut)
                    .SetSnapping(snapping),
                t);
}

Tween TransformTweens::ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                                     bool fadeOut) {
    if (!Check(t, "ShakeRotation")) return {};
    Accessors a{t};
    return Bind(Tweens::ShakeRotation(a.LocalRotation(), a.SetLocalRotation(), duration, strength, vibrato, randomness,
                                      fadeOut),
                t);
}

Tween TransformTweens::Path(Transform* t, std::vector<BezierSegment> segments, float duration) {
    if (!Check(t, "Path")) return {};
    Accessors a{t};
    // `segments` is taken by value and moved on, so a caller passing a named vector keeps its own
    // copy.
    return Bind(Tweens::Path(a.Position(), a.SetPosition(), std::move(segments), duration), t);
}

Tween TransformTweens::LocalPath(Transform* t, std::vector<BezierSegment> segments, float duration) {
    if (!Check(t, "LocalPath")) return {};
    Accessors a{t};
    return Bind(Tweens::Path(a.LocalPosition(), a.SetLocalPosition(), std::move(segments), duration), t);
}

}  // namespace engine
