#pragma once

#include "platform/anim/AnimatorStateInfo.h"
#include "platform/anim/RuntimeAnimatorController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Plays the states of a controller, one per layer, and sends the clip events as messages to its
// object. Evaluated in the animation step on scaled time (or real time in UnscaledTime mode) ×
// `speed`. Play and CrossFade apply at the next evaluation: until then the old state shows.
class Animator : public Behaviour {
public:
    enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool fireEvents = true;

    Ref<RuntimeAnimatorController> runtimeAnimatorController() const { return controller_; }
    // Starts every layer in its default state (at the next evaluation).
    void SetRuntimeAnimatorController(const Ref<RuntimeAnimatorController>& c);

    // Layer -1: the first layer that has the state. `normalizedTime` in 0..1 of the state's length
    // (unset: its beginning). An unknown state logs and changes nothing.
    void Play(std::string_view stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    // Blends from the current state over `normalizedTransitionDuration` of its length; the new
    // state starts at `normalizedTimeOffset` (unset: its beginning).
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = -std::numeric_limits<float>::infinity());

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state blended towards; empty when not in a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, std::string_view stateName) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view layerName) const;
    float GetLayerWeight(int layer) const;
    // The base layer's weight stays 1.
    void SetLayerWeight(int layer, float weight);

    // Evaluates by hand: applies requests and advances `deltaTime` seconds (× speed).
    void Evaluate(double deltaTime);
    static int StringToHash(std::string_view name);

    // For the timeline's animation track: the clip it shows on this animator (none: null).
    Ref<AnimationClip> timelineClip() const { return timelineClip_; }
    double timelineClipTime() const { return timelineClipTime_; }
    void Internal_ShowTimelineClip(const Ref<AnimationClip>& clip, double time);

    // The animation step's.
    void AutoUpdate();

    static void Reflect(TypeBuilder<Animator>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playing {
        int state = -1;
        double time = 0;
        bool fresh = true;  // its events at exactly the start time are still due
    };
    struct Request {
        int state = -1;
        float normalizedTime = 0;
        float transition = -1;  // < 0: a plain Play
    };
    struct Layer {
        Playing current;
        Playing next;
        double transitionLength = 0;
        double transitionElapsed = 0;
        float weight = 1;
        bool hasRequest = false;
        Request request;
    };
    const AnimatorStateData* State(int layer, int state) const;
    AnimatorStateInfo Info(int layer, const Playing& p) const;
    int FindLayer(std::string_view stateName, int layer, const char* call) const;
    void Enqueue(std::string_view stateName, int layer, float normalizedTime, float transition, const char* call);
    void Advance(int layer, Playing& p, double dt);
    void Build();

    Ref<RuntimeAnimatorController> controller_;
    std::vector<Layer> layers_;
    Ref<AnimationClip> timelineClip_;
    double timelineClipTime_ = 0;
};

}  // namespace engine
