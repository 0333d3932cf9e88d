#pragma once

#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class TypeBuilder;

// Which tangent weights of a key are honoured; an unweighted side uses the Hermite third.
enum class WeightedMode { None = 0, In = 1, Out = 2, Both = 3 };

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    float inWeight = 1.0f / 3.0f;
    float outWeight = 1.0f / 3.0f;
    WeightedMode weightedMode = WeightedMode::None;

    Keyframe() = default;
    Keyframe(float t, float v, float inTan = 0.0f, float outTan = 0.0f)
        : time(t), value(v), inTangent(inTan), outTangent(outTan) {}
    Keyframe(float t, float v, float inTan, float outTan, float inW, float outW)
        : time(t),
          value(v),
          inTangent(inTan),
          outTangent(outTan),
          inWeight(inW),
          outWeight(outW),
          weightedMode(WeightedMode::Both) {}

    // Serialised as {"time", "value", "inTangent", "outTangent", "inWeight", "outWeight", "weightedMode"}.
    static void Reflect(TypeBuilder<Keyframe>& t);
};

// A keyed curve: cubic Hermite segments between keys (Bézier when a side is weighted), constant outside the
// keys, 0 with no key. An infinite tangent holds the left key's value up to the next key (a step).
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;

    // Serialised as {"keys": [...]}.
    static void Reflect(TypeBuilder<AnimationCurve>& t);

    // Keeps keys sorted by time; a key at an existing time replaces nothing and answers -1.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    void MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);

    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_[static_cast<size_t>(index)]; }

private:
    static float EvaluateSegment(const Keyframe& a, const Keyframe& b, float time);
    void Sort();

    std::vector<Keyframe> keys_;
};

}  // namespace engine
