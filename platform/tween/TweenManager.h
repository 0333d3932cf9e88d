#pragma once

#include "platform/tween/TweenId.h"
#include "platform/tween/TweenNode.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Owns every tween node and steps the root ones. Nodes live in generation-checked slots so handles go stale the
// moment their tween is killed; the memory itself is freed between steps.
class TweenManager {
public:
    static TweenManager& Instance();

    template <class N, class... Args>
    N* Create(Args&&... args) {
        auto node = std::make_unique<N>(std::forward<Args>(args)...);
        N* raw = node.get();
        Adopt(std::move(node));
        return raw;
    }

    TweenNode* Resolve(uint32_t slot, uint32_t generation) const;
    uint32_t GenerationOf(const TweenNode* node) const;

    // A kept root tween that has finished waits outside the frame step; a control that takes it out of its
    // finished state (replay, restart, rewind, goto) puts it back, after the tweens playing meanwhile.
    void Wake(TweenNode* node);

    // Kills a root tween (completing it first when asked and it can end); nested tweens follow their sequence.
    void Kill(TweenNode* node, bool complete);
    // Ends a tween tree whose objects are gone: no callback runs.
    void KillSilently(TweenNode* node);
    void Complete(TweenNode* node, CallbackMode mode);

    void Update(double scaledDelta, double unscaledDelta);
    // Kills everything silently and restores the defaults.
    void Clear();

    // Root tweens matching an id or a target (a component target also matches by its object), in creation order.
    std::vector<TweenNode*> Matching(const TweenId& idOrTarget) const;
    // The same into `out` (cleared first), so a caller that keeps its buffer allocates nothing.
    void Matching(const TweenId& idOrTarget, std::vector<TweenNode*>& out) const;
    std::vector<TweenNode*> Roots() const;
    int ActiveCount() const;

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    // The tween library's own random stream (shakes), so effects replay the same from one seed.
    void SetSeed(uint32_t seed) { random_ = seed ? seed : 1u; }
    float RandomRange(float min, float max);

    // Holds compaction off while tween code runs, so a callback that kills never frees the node that called it.
    class Busy {
    public:
        Busy() { ++Instance().busy_; }
        ~Busy() {
            auto& m = Instance();
            if (--m.busy_ == 0 && m.dirty_) m.Compact();
        }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
    };

private:
    struct Slot {
        std::unique_ptr<TweenNode> node;
        uint32_t generation = 1;
    };

    TweenManager() = default;
    void Adopt(std::unique_ptr<TweenNode> node);
    void Park(TweenNode* node);
    void Unpark(TweenNode* node);
    // Every root, stepped or parked, that passes `keep`, in creation order.
    template <class Keep>
    void RootsWhere(Keep keep, std::vector<TweenNode*>& out) const;
    void MarkKilled(TweenNode* node);
    void Free(TweenNode* node);
    void Compact();

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<TweenNode*> roots_;   // stepped every frame, in order of (re)start
    std::vector<TweenNode*> parked_;  // finished kept roots, in no order (each knows its index)
    std::vector<TweenNode*> dead_;    // Compact's buffer, kept between frames
    uint64_t nextCreation_ = 0;
    int busy_ = 0;
    bool updating_ = false;
    bool dirty_ = false;
    float timeScale_ = 1.0f;
    uint32_t random_ = 0x2545F491u;
};

}  // namespace engine
