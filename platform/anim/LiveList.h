#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Runtime.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine {

// The enabled instances of one animated kind, in the order they were enabled, advanced by one
// system of the animation step. The system is registered on first use, at `order` among the
// step's systems (animators, skeletons, particles, timelines, camera brains), and survives
// resets; the list does not.
template <class T>
class LiveList {
public:
    using Tick = void (*)(T&);

    LiveList(std::string name, int order, Tick tick) : tick_(tick) {
        Runtime::AddSystem(
            FramePhase::Animation, std::move(name), [this] { TickAll(); }, order);
        Runtime::AddResetHook([this] { items_.clear(); });
    }
    LiveList(const LiveList&) = delete;
    LiveList& operator=(const LiveList&) = delete;

    void Add(T* t) {
        Remove(t);
        items_.emplace_back(t);
    }
    void Remove(T* t) {
        const Ref<T> r(t);
        items_.erase(std::remove(items_.begin(), items_.end(), r), items_.end());
    }
    // Live members, oldest first.
    std::vector<T*> Items() const {
        std::vector<T*> out;
        for (const Ref<T>& r : items_)
            if (T* t = r.get()) out.push_back(t);
        return out;
    }

private:
    void TickAll() {
        // A tick may enable, disable or destroy others: walk a snapshot of the handles, each looked up as it is
        // reached (a slot read, where a pointer would need the store's live set). Its buffer is kept between
        // frames; a tick that reaches this list again finds it taken and walks one of its own.
        std::vector<Ref<T>> snapshot;
        snapshot.swap(snapshot_);
        snapshot.assign(items_.begin(), items_.end());
        for (const Ref<T>& r : snapshot)
            if (T* t = r.get()) tick_(*t);
        snapshot_.swap(snapshot);
    }

    Tick tick_;
    std::vector<Ref<T>> items_;
    std::vector<Ref<T>> snapshot_;
};

}  // namespace engine
