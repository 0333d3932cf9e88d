#pragma once

#include "platform/graph/Task.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

// An action: initialised once, executed, updated each tick while running, ended by EndAction
// (which may come inside OnExecute, a later update or a callback), stopped when interrupted and
// paused with its graph.
class ActionTaskBase : public Task {
public:
    Status status() const { return status_; }
    bool isRunning() const { return status_ == Status::Running; }
    bool isPaused() const { return paused_; }
    // Scaled seconds since the current run began.
    double elapsedTime() const { return elapsed_; }

    // The runtime's. Execute starts a run (after OnInit the first time) and answers Running or
    // how the run ended; Update advances a running action by `dt`; Stop interrupts a running one.
    Status Execute();
    Status Update(double dt);
    void Stop();
    void Pause();
    // Forgets the last result so the next Execute starts anew.
    void Reset();

    static void Reflect(TypeBuilder<ActionTaskBase>& t) { t.Base<Task>(); }

protected:
    virtual void OnExecute() {}
    virtual void OnUpdate() {}
    // After the run ended (by EndAction or interruption).
    virtual void OnStop() {}
    virtual void OnPause() {}

    // Ends the current run with success or failure. Ignored when not running.
    void EndAction(bool success = true);
    // True while OnStop runs for an interruption rather than an EndAction.
    bool WasInterrupted() const { return interrupted_; }
    // For something that finishes later (a tween's completion): ends the run with success, after sending
    // `eventName` in the second form, but only while this task exists and that run is still going.
    std::function<void()> EndActionLater();
    std::function<void()> EndActionLater(std::string eventName);
    // `fn`, called only while this task exists: for the steps of a tween that may outlive its task.
    std::function<void()> WhileAlive(std::function<void()> fn) const;

private:
    // Dies with its task; a copy of the task gets a token of its own, and an assigned task keeps its own.
    struct LifeToken {
        std::shared_ptr<bool> alive = std::make_shared<bool>(true);
        LifeToken() = default;
        LifeToken(const LifeToken&) : LifeToken() {}
        LifeToken& operator=(const LifeToken& other) {
            if (this != &other) alive = std::make_shared<bool>(true);
            return *this;
        }
    };
    LifeToken life_;
    Status status_ = Status::Resting;
    double elapsed_ = 0;
    bool paused_ = false;
    bool interrupted_ = false;
};

}  // namespace engine
