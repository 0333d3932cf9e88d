/*
 * Links blackboard parameters to the task that contains them and resolves both before a graph
 * runs. The Task constructor publishes itself in a thread-local pointer, and parameters
 * constructed afterwards add themselves to its list. Bind first drops those lying outside the
 * object, then finds the agent and looks up each variable. Task and parameter hold raw pointers to
 * each other, so each destructor unlinks the other side.
 */
#include "platform/graph/Task.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/graph/BBParameter.h"
#include "platform/graph/Blackboard.h"
#include "platform/graph/Graph.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

// The task whose members are being constructed: parameters join it.
thread_local Task* g_constructing = nullptr;

// A function-local static exists from its first use, so registrations made during static
// initialization work in whatever order they run.
std::unordered_map<std::type_index, std::size_t>& Sizes() {
    static std::unordered_map<std::type_index, std::size_t> sizes;
    return sizes;
}

}  // namespace

Task::Task() {
    // The base constructor runs before the derived members are built, so their parameters already
    // find this pointer.
    g_constructing = this;
}

Task::~Task() {
    if (g_constructing == this) g_constructing = nullptr;
    // A derived task's own parameters were destroyed before this body runs and have erased
    // themselves; any still listed lie elsewhere and must not keep a pointer to this task.
    for (BBParameterBase* p : parameters_) p->task_ = nullptr;
}

void Task::RegisterSize(std::type_index type, std::size_t size) {
    Sizes()[type] = size;
}

std::string Task::typeName() const {
    if (const auto* kind = Polymorphic<Task>::Of(*this)) return kind->name;
    return TypeRegistry::UnqualifiedName(detail::TypeNameOf(typeid(*this)));
}

GraphOwner* Task::owner() const {
    return graph_ ? graph_->owner() : nullptr;
}

Blackboard* Task::blackboard() const {
    return graph_ ? graph_->ownerBlackboard() : nullptr;
}

void Task::SendEvent(std::string_view eventName) const {
    if (graph_) graph_->SendEvent(eventName);
}

void Task::KeepOwnParameters() {
    if (g_constructing == this) g_constructing = nullptr;
    // Parameters made while this task was the last one constructed but lying outside it (locals,
    // members of other objects) are not its own.
    auto size = Sizes().find(std::type_index(typeid(*this)));
    // Without a registered size the bounds are unknown, so the whole list is kept.
    if (size == Sizes().end()) return;
    // The cast to void gives the start of the most derived object, which is what the registered
    // size measures. An object at 1000 with size 200 owns the addresses 1000 to 1199.
    const auto* begin = reinterpret_cast<const char*>(dynamic_cast<const void*>(this));
    const auto* end = begin + size->second;
    std::erase_if(parameters_, [&](BBParameterBase* p) {
        const auto* at = reinterpret_cast<const char*>(p);
        if (at >= begin && at < end) return false;
        p->task_ = nullptr;
        return true;
    });
}

bool Task::EnsureInit() {
    if (!initDone_) {
        // Set before the call, so OnInit runs once per task. Bind does not reset it, so a refusal
        // also holds after a restart.
        initDone_ = true;
        const std::string error = OnInit();
        if (!error.empty()) {
            Log::Errorf("Graph {}: task {}: {}", graph_ ? graph_->name() : std::string("?"), typeName(), error);
            initFailed_ = true;
        }
    }
    return !initFailed_;
}

bool Task::Bind(Graph& graph, GameObject* ownerObject, const Blackboard* bb) {
    KeepOwnParameters();
    graph_ = &graph;
    agent_ = FindAgent(ownerObject);
    bool ok = true;
    // Goes on after a failure, so every missing variable is logged. A null agent is not a failure
    // here.
    for (BBParameterBase* p : parameters_) {
        if (p->Bind(bb)) continue;
        Log::Errorf("Graph {}: task {}: no blackboard variable \"{}\"", graph.name(), typeName(), p->name());
        ok = false;
    }
    return ok;
}

// ---- parameters ----

BBParameterBase::BBParameterBase() {
    if (Task* t = g_constructing) {
        task_ = t;
        t->parameters_.push_back(this);
    }
}

// The copy joins the task now under construction, not the source's task, and takes over only the
// name.
BBParameterBase::BBParameterBase(const BBParameterBase& o) : BBParameterBase() {
    name_ = o.name_;
}

BBParameterBase& BBParameterBase::operator=(const BBParameterBase& o) {
    if (this != &o) {
        name_ = o.name_;
        // The old variable belongs to the old name; the parameter stays unresolved until the next
        // Bind.
        variable_ = nullptr;
    }
    return *this;
}

BBParameterBase::~BBParameterBase() {
    if (task_) std::erase(task_->parameters_, this);
}

void BBParameterBase::SetName(std::string n) {
    name_ = std::move(n);
    variable_ = nullptr;
}

bool BBParameterBase::Bind(const Blackboard* bb) {
    variable_ = nullptr;
    if (!IsBound()) return true;
    variable_ = bb ? bb->GetVariable(name_) : nullptr;
    return variable_ != nullptr;
}

}  // namespace engine

// A task of an unknown type is read as a MissingTask, so its graph keeps its shape and refuses to run.
ENGINE_REGISTER_RECORD_PLACEHOLDER(engine::Task, engine::MissingTask, "task")
