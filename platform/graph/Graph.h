#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/engine/Ref.h"
#include "platform/graph/Blackboard.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class GraphOwner;
class Task;

// A graph asset (JSON, loaded through Resources) and, in the copy an owner makes of it, the
// running graph. The asset is checked once when it is read: a damaged graph logs one line naming
// the asset and the key, and never runs.
class Graph : public DataAsset {
public:
    // Defaults for the variables the owner's blackboard lacks.
    Blackboard blackboard;

    bool IsValid() const { return valid_; }
    bool isRunning() const { return running_; }
    bool isPaused() const { return paused_; }
    GraphOwner* owner() const { return owner_; }
    Blackboard* ownerBlackboard() const { return bb_; }
    // Scaled seconds since the graph started.
    double elapsedTime() const { return elapsed_; }

    // Events seen by event conditions in the graph's next tick, or in this one when sent during it.
    void SendEvent(std::string_view name);
    bool HasEvent(std::string_view name) const;

    // The runtime's (owners call these). Start binds every task to the owner's object and `bb`;
    // false (nothing started) when the graph is damaged or a parameter cannot be bound.
    bool Start(GraphOwner* owner, GameObject* ownerObject, Blackboard* bb);
    void Tick(double dt);
    void Stop();
    void Pause();
    void Resume();
    // The graph reached its end (a behaviour tree's root finished); owners decide what follows.
    bool IsFinished() const { return finished_; }

    static void Reflect(TypeBuilder<Graph>& t);

protected:
    void Awake() override;

    // Kind hooks. Validate checks the structure (logging its one line); the rest run the kind.
    virtual bool Validate() = 0;
    virtual void ForEachTask(const std::function<void(Task&)>& fn) = 0;
    virtual void OnGraphStarted() = 0;
    virtual void OnGraphUpdate() = 0;
    virtual void OnGraphStopped() = 0;
    virtual void OnGraphPaused() = 0;
    void Finish() { finished_ = true; }
    // The scaled seconds of the tick under way.
    double tickDelta() const { return tickDelta_; }
    // Events sent up to now have been seen by this tick's checks; later ones wait for the next
    // tick. Without a call, every event sent before the end of the tick counts as seen.
    void MarkEventsSeen() {
        seenEvents_ = events_.size();
        seenMarked_ = true;
    }

    // One log line for a structural problem: "Graph <file or name>: <what>".
    void Problem(std::string_view what) const;
    // True when `task` is usable, else logs (unless its reader already did) and answers false.
    bool CheckTask(const std::shared_ptr<Task>& task, bool wantAction, std::string_view where) const;

private:
    bool valid_ = false;
    bool running_ = false;
    bool paused_ = false;
    bool finished_ = false;
    bool ticking_ = false;
    double elapsed_ = 0;
    double tickDelta_ = 0;
    GraphOwner* owner_ = nullptr;
    Blackboard* bb_ = nullptr;
    std::vector<std::string> events_;
    std::size_t seenEvents_ = 0;
    bool seenMarked_ = false;
};

}  // namespace engine
