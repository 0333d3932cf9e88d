#pragma once

#include "platform/anim/PlayableBehaviour.h"

#include <memory>
#include <vector>

namespace engine {

class PlayableDirector;

// A node of a director's running graph: one per clip, one mixer per track (whose inputs are the
// track's clips, in order). Lives from the graph's build to its stop.
class Playable {
public:
    explicit Playable(PlayableDirector* director, std::shared_ptr<PlayableBehaviour> behaviour)
        : director_(director), behaviour_(std::move(behaviour)) {}

    // Clip playables: the time within the clip; mixers: the director's time.
    double GetTime() const { return time_; }
    double GetDuration() const { return duration_; }
    int GetInputCount() const { return static_cast<int>(inputs_.size()); }
    Playable* GetInput(int i) const {
        return i >= 0 && i < GetInputCount() ? inputs_[static_cast<std::size_t>(i)] : nullptr;
    }
    float GetInputWeight(int i) const {
        return i >= 0 && i < GetInputCount() ? weights_[static_cast<std::size_t>(i)] : 0.0f;
    }
    // The input with the greatest weight above 0 (the first of equals), or -1.
    int HeaviestInput() const {
        int best = -1;
        for (int i = 0; i < GetInputCount(); ++i)
            if (weights_[static_cast<std::size_t>(i)] > 0 &&
                (best < 0 || weights_[static_cast<std::size_t>(i)] > weights_[static_cast<std::size_t>(best)]))
                best = i;
        return best;
    }
    PlayableBehaviour* behaviour() const { return behaviour_.get(); }
    template <class T>
    T* GetBehaviour() const {
        return dynamic_cast<T*>(behaviour_.get());
    }
    // The director that runs the graph (its resolver).
    PlayableDirector* director() const { return director_; }

    // The director's.
    void Internal_SetTime(double t) { time_ = t; }
    void Internal_SetDuration(double d) { duration_ = d; }
    void Internal_AddInput(Playable* p) {
        inputs_.push_back(p);
        weights_.push_back(0);
    }
    void Internal_SetWeight(int i, float w) { weights_[static_cast<std::size_t>(i)] = w; }
    bool playing = false;  // a clip's OnBehaviourPlay ran and its OnBehaviourPause has not

private:
    PlayableDirector* director_;
    std::shared_ptr<PlayableBehaviour> behaviour_;
    std::vector<Playable*> inputs_;
    std::vector<float> weights_;
    double time_ = 0;
    double duration_ = 0;
};

}  // namespace engine
