#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/graph/Blackboard.h"
#include "platform/graph/Graph.h"

#include <string_view>

namespace engine {

// Runs a graph on its object. The graph asset is shared; the owner runs its own copy, bound to
// this object (task agents) and to this owner's blackboard (which takes the graph's default
// variables it lacks). The graph ticks in Update, on scaled time.
class GraphOwner : public Behaviour {
public:
    enum class EnableAction { EnableBehaviour = 0, DoNothing = 1 };
    enum class DisableAction { DisableBehaviour = 0, PauseBehaviour = 1, DoNothing = 2 };

    // What enabling (the first Start, then each OnEnable) and disabling do to the graph.
    EnableAction enableAction = EnableAction::EnableBehaviour;
    DisableAction disableAction = DisableAction::DisableBehaviour;
    // A graph that reaches its end starts again (behaviour trees); else it stops.
    bool repeat = true;
    Blackboard blackboard;

    Ref<Graph> graph() const { return graph_; }
    // Stops what runs; the next start runs the new graph.
    void SetGraph(const Ref<Graph>& g);
    // The running copy (null before the first start).
    Graph* behaviour() const { return instance_.get(); }

    // Starts the graph, or resumes a paused one. Nothing happens without a graph, for a damaged
    // one (its reader logged why) or when a parameter cannot be bound (logged).
    void StartBehaviour();
    void StopBehaviour();
    void PauseBehaviour();
    void RestartBehaviour();
    bool isRunning() const;
    bool isPaused() const;

    void SendEvent(std::string_view eventName);

    static void Reflect(TypeBuilder<GraphOwner>& t);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    // Whether this kind of owner runs graphs of that kind.
    virtual bool Accepts(const Graph& g) const = 0;

private:
    void DropInstance();

    Ref<Graph> graph_;
    Ref<Graph> instance_;
    bool firstStartDone_ = false;
};

}  // namespace engine
