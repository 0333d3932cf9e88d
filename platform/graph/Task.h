#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class BBParameterBase;
class Blackboard;
class Component;
class GameObject;
class Graph;
class GraphOwner;

// What a task or node answered.
enum class Status { Failure = 0, Success = 1, Running = 2, Resting = 3 };

// Base of graph tasks: polymorphic records that a graph names by their registered type name
// ({"$type": "MoveTo", ...}) and copies through their reflected fields. A task works on an agent:
// the component of its type on the owner's object (or the object itself); the agent is null when
// the owner lacks it, and the task decides what that means.
class Task {
public:
    Task();
    virtual ~Task();
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    // The registered type name.
    std::string typeName() const;
    // For graph dumps and tools: a display name (the type name unless overridden), a category and
    // a one-line summary of what the task does with its current parameters.
    virtual std::string name() const { return typeName(); }
    virtual std::string category() const { return {}; }
    virtual std::string info() const { return name(); }

    // The graph running this task, its owner and the owner's blackboard (null until bound).
    Graph* graph() const { return graph_; }
    GraphOwner* owner() const;
    Blackboard* blackboard() const;
    // The agent as an engine object (a component or a scene object).
    Object* agentObject() const { return agent_.get(); }
    // The type the agent must have.
    virtual std::type_index agentType() const = 0;

    // A graph event under `eventName` (nothing for an empty name), seen by the event conditions of
    // the graph during its next tick, or this tick when sent from inside one.
    void SendEvent(std::string_view eventName) const;

    // The runtime's: resolves the agent on `owner`'s object and binds the parameters to `bb`.
    // False, with one log line naming the graph, the task and the variable, when a parameter is
    // bound to a name the blackboard lacks.
    bool Bind(Graph& graph, GameObject* ownerObject, const Blackboard* bb);
    const std::vector<BBParameterBase*>& parameters() const { return parameters_; }

    static void Reflect(TypeBuilder<Task>&) {}

    // Object sizes of the registered task types, so that parameters are matched to their task.
    static void RegisterSize(std::type_index type, std::size_t size);

protected:
    virtual Object* FindAgent(GameObject* ownerObject) const = 0;
    // Answers an error text to refuse to run (logged once; actions then fail, conditions answer
    // false, each time they are reached).
    virtual std::string OnInit() { return {}; }
    // Runs OnInit the first time; false while it refuses.
    bool EnsureInit();

private:
    friend class BBParameterBase;
    void KeepOwnParameters();

    Graph* graph_ = nullptr;
    Ref<Object> agent_;
    std::vector<BBParameterBase*> parameters_;
    bool initDone_ = false;
    bool initFailed_ = false;
};

// Stands in for a task whose type is not registered, so the graph keeps its shape and refuses to
// run. Never made from a file by name.
class MissingTask final : public Task {
public:
    std::string missingType;
    std::type_index agentType() const override { return typeid(void); }
    std::string name() const override { return missingType; }

protected:
    Object* FindAgent(GameObject*) const override { return nullptr; }
};

}  // namespace engine

// At namespace scope in the task's .cpp: registers T under its class name.
#define ENGINE_REGISTER_TASK(T)                                                         \
    namespace {                                                                         \
    [[maybe_unused]] const bool ENGINE_TYPE_CAT(engine_task_registered_, __COUNTER__) = \
        (::engine::Task::RegisterSize(std::type_index(typeid(T)), sizeof(T)),           \
         ::engine::Polymorphic<::engine::Task>::Register<T>(#T));                       \
    }
