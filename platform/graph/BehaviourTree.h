#pragma once

#include "platform/graph/BTNode.h"
#include "platform/graph/Graph.h"

#include <memory>
#include <string>

namespace engine {

// A behaviour tree: its root is ticked once per graph tick; when the root ends the tree has
// finished (its owner repeats it or stops).
class BehaviourTree : public Graph {
public:
    std::shared_ptr<BTNode> root;

    // The root's answer in the last tick.
    Status rootStatus() const { return rootStatus_; }

    // For nodes: the one log line of a structural problem, and the check of a node's task.
    void NodeProblem(std::string_view what) const { Problem(what); }
    bool CheckNodeTask(const std::shared_ptr<Task>& task, bool wantAction, const std::string& where) const {
        return CheckTask(task, wantAction, where);
    }
    // Checks a child slot: a node that validates itself.
    bool CheckChild(const std::shared_ptr<BTNode>& node, const std::string& where) const;

    static void Reflect(TypeBuilder<BehaviourTree>& t);

protected:
    bool Validate() override;
    void ForEachTask(const std::function<void(Task&)>& fn) override;
    void OnGraphStarted() override;
    void OnGraphUpdate() override;
    void OnGraphStopped() override;
    void OnGraphPaused() override;

private:
    Status rootStatus_ = Status::Resting;
};

}  // namespace engine
