#pragma once

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenNode.h"

#include <string>

namespace engine {

template <class T>
class TypeBuilder;

// A tween set up in a template: built on its object's transform in Start and played unless told not to.
// Restart puts the transform back where the first build found it and builds the tween anew.
class TweenAnimation : public Behaviour {
public:
    enum class AnimationType {
        None = 0,
        Move = 1,
        LocalMove = 2,
        Rotate = 3,
        LocalRotate = 4,
        Scale = 5,
        PunchPosition = 6,
        PunchRotation = 7,
        PunchScale = 8,
        ShakePosition = 9,
        ShakeRotation = 10,
    };

    AnimationType animationType = AnimationType::None;
    Vector3 endValueV3;
    float duration = 1.0f;
    float delay = 0.0f;
    Ease easeType = Ease::OutQuad;
    bool useCurve = false;
    AnimationCurve easeCurve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::string id;
    bool isRelative = false;
    bool isFrom = false;
    bool isIndependentUpdate = false;
    bool autoPlay = true;
    bool autoKill = true;
    // Punches and shakes.
    int vibrato = 10;
    float elasticity = 1.0f;
    float randomness = 90.0f;

    static void Reflect(TypeBuilder<TweenAnimation>& t);

    void Start() override;
    void OnDestroy() override;

    void Play();
    void Pause();
    void Restart();
    void Kill(bool complete = false);
    const Tween& tween() const { return tween_; }

private:
    void Build();

    Tween tween_;
    bool captured_ = false;
    Vector3 startPosition_;
    Quaternion startRotation_;
    Vector3 startScale_;
};

}  // namespace engine
