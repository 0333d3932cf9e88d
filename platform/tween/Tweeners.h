#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"
#include "platform/tween/TweenNode.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

// The tweeners: nodes that write values. Internal to the tween library; game code builds them through Tweens.
namespace engine {

enum class RotateMode {
    Fast = 0,           // shortest way per axis, never beyond 360 degrees
    FastBeyond360 = 1,  // the full angle difference (0 to 720 turns twice)
    WorldAxisAdd = 2,   // adds the angles about the world axes
    LocalAxisAdd = 3,   // adds the angles about the object's own axes
};

namespace tween_detail {

inline float Mix(float s, float c, float e) {
    return s + c * e;
}
inline double Mix(double s, double c, float e) {
    return s + c * e;
}
// Integers round half to even.
inline int Mix(int s, int c, float e) {
    return static_cast<int>(std::nearbyint(s + static_cast<double>(c) * e));
}
template <class V>
V Mix(const V& s, const V& c, float e) {
    return s + c * e;
}

inline float Snap(float v) {
    return std::nearbyint(v);
}
inline double Snap(double v) {
    return std::nearbyint(v);
}
inline int Snap(int v) {
    return v;
}
inline Vector2 Snap(Vector2 v) {
    return {Snap(v.x), Snap(v.y)};
}
inline Vector3 Snap(Vector3 v) {
    return {Snap(v.x), Snap(v.y), Snap(v.z)};
}
inline Vector4 Snap(Vector4 v) {
    return {Snap(v.x), Snap(v.y), Snap(v.z), Snap(v.w)};
}
inline Color Snap(Color c) {
    return c;
}

}  // namespace tween_detail

// Eased progress of a tweener at a state: 0..1 within the loop, yoyo loops mirrored.
float TweenerProgress(const TweenNode& node, int loop, double position, bool complete);
// Progress in units of the tweener's change, with its own incremental loops and the runs its incremental parent
// sequences have shifted it by.
float TweenerAccumulatedProgress(const TweenNode& node, int loop, double position, bool complete);

template <class T>
class ValueTweener final : public TweenNode {
public:
    ValueTweener(std::function<T()> getter, std::function<void(T)> setter, T endValue, double seconds)
        : getter_(std::move(getter)), setter_(std::move(setter)), given_(endValue) {
        duration = seconds;
    }

    bool Startup() override {
        if (!fromApplied_) {
            start_ = getter_();
            end_ = relative ? start_ + given_ : given_;
        }
        change_ = end_ - start_;
        return true;
    }

    void ApplyFrom(bool fromRelative) override {
        if (startupDone || !AreBindingsAlive()) return;
        T current = getter_();
        start_ = (fromRelative || relative) ? current + given_ : given_;
        end_ = current;
        change_ = end_ - start_;
        fromApplied_ = true;
        startupDone = true;
        setter_(snapping ? tween_detail::Snap(start_) : start_);
    }

    void ApplyState(int loop, double pos, bool isComplete) override {
        float e = TweenerAccumulatedProgress(*this, loop, pos, isComplete);
        T v = tween_detail::Mix(start_, change_, e);
        setter_(snapping ? tween_detail::Snap(v) : v);
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T given_;
    T start_{};
    T end_{};
    T change_{};
    bool fromApplied_ = false;
};

class RotationTweener final : public TweenNode {
public:
    RotationTweener(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 euler,
                    double seconds, RotateMode mode);
    bool Startup() override;
    void ApplyFrom(bool fromRelative) override;
    void ApplyState(int loop, double pos, bool isComplete) override;

private:
    std::function<Quaternion()> getter_;
    std::function<void(Quaternion)> setter_;
    Vector3 given_;
    RotateMode mode_;
    Quaternion startRotation_;
    Vector3 startEuler_;
    Vector3 change_;
    bool fromApplied_ = false;
};

// Adds its own rotation step by step, so several at once on one object add up.
class BlendableRotationTweener final : public TweenNode {
public:
    BlendableRotationTweener(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 by,
                             double seconds);
    bool Startup() override;
    void ApplyState(int loop, double pos, bool isComplete) override;

private:
    std::function<Quaternion()> getter_;
    std::function<void(Quaternion)> setter_;
    Vector3 by_;
    Quaternion applied_ = Quaternion::identity();
};

// Offsets from the start value along precomputed points; the last point is the start value itself.
class OffsetTweener final : public TweenNode {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;
    OffsetTweener(Getter getter, Setter setter, std::vector<Vector3> points, double seconds, bool asRotation);
    bool Startup() override;
    void ApplyState(int loop, double pos, bool isComplete) override;

private:
    Getter getter_;
    Setter setter_;
    std::vector<Vector3> points_;
    bool asRotation_;
    Vector3 start_;
};

struct BezierSegment {
    Vector3 control1;
    Vector3 control2;
    Vector3 end;
};

// A cubic Bézier path from the start position through each segment's end, at constant speed.
class PathTweener final : public TweenNode {
public:
    static constexpr int kSubdivisions = 10;
    PathTweener(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                std::vector<BezierSegment> segments, double seconds);
    bool Startup() override;
    void ApplyState(int loop, double pos, bool isComplete) override;

private:
    Vector3 PointAt(float distance, int& segment) const;

    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    std::vector<BezierSegment> segments_;
    Vector3 start_;
    std::vector<float> cumulative_;  // arc length at each subdivision point, kSubdivisions per segment
    float total_ = 0.0f;
    int lastWaypoint_ = -1;
};

// Types a text in: visible characters appear one by one, rich-text tags always whole and at no time.
class TextTweener final : public TweenNode {
public:
    TextTweener(std::function<void(const std::string&)> setter, const std::string& text, double seconds, bool richText);
    void ApplyState(int loop, double pos, bool isComplete) override;
    std::string TextAt(int visible) const;

private:
    struct Token {
        std::string text;
        bool tag;
    };
    std::function<void(const std::string&)> setter_;
    std::vector<Token> tokens_;
    int visible_ = 0;
    int shown_ = -1;
};

}  // namespace engine
