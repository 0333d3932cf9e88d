#pragma once

#include "platform/tween/TweenNode.h"

#include <functional>
#include <vector>

namespace engine {

// A timeline of tweens and callbacks. Items are kept in start order (insertion order at one start), so a tween
// placed later reads its start values after the tweens before it have run; a frame step that passes several item
// boundaries is cut at each one, so events fire in time order and, at one time, in insertion order.
class SequenceNode final : public TweenNode {
public:
    struct Item {
        double start = 0.0;
        double end = 0.0;
        TweenNode* tween = nullptr;  // null for a callback
        std::function<void()> callback;
    };

    SequenceNode();
    ~SequenceNode() override;
    SequenceNode(const SequenceNode&) = delete;
    SequenceNode& operator=(const SequenceNode&) = delete;

    bool IsSequence() const override { return true; }
    void SweepLoop(int loop, double from, double to, bool includeStart, CallbackMode mode) override;
    void RewindChildren(int loop) override;
    void ShiftRuns(float runs) override;
    void ResetToUnstarted() override;

    // Placement; false (and nothing changes) when the sequence has already started.
    bool Insert(double at, TweenNode* child);
    bool Prepend(TweenNode* child);
    bool InsertCallback(double at, std::function<void()> callback);
    bool AppendInterval(double interval);
    bool PrependInterval(double interval);
    double lastInsertTime() const { return lastInsertTime_; }

    const std::vector<Item>& items() const { return items_; }

private:
    bool IsLocked() const;
    void Place(Item item);
    void Shift(double by);
    double ToTimeline(int loop, double pos) const;
    // Adds the item boundaries strictly inside (lo, hi) of one loop's timeline to `cuts` (empty), nested
    // sequences' events included, sorted.
    void Cuts(double lo, double hi, std::vector<double>& cuts) const;
    // This sequence's event times (loops included) strictly inside (from, to); none when its timeline is eased.
    void EventTimes(double from, double to, std::vector<double>& out) const;
    void SweepForward(double a, double b, bool includeStart, CallbackMode mode);
    void SweepBackward(double a, double b, CallbackMode mode);
    // Incremental loops: shifts the children so loop `loop` starts where the one before it ended.
    void SetIncrement(int loop);
    // How many of its children's runs one whole run of this sequence leaves behind.
    float NetRuns() const;
    // Returns false when the sequence was killed by what it ran.
    bool RunItem(const Item& item, double timelineTime, CallbackMode mode);

    std::vector<Item> items_;
    double lastInsertTime_ = 0.0;
    int increment_ = 0;  // loops the children are currently shifted by
};

}  // namespace engine
