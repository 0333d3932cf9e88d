#pragma once

#include "platform/engine/TypeRegistry.h"
#include "platform/graph/Variable.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named, typed variables shared by the tasks of a graph. An owner holds one; a graph asset holds
// the defaults that an owner's blackboard lacks when the graph starts.
class Blackboard {
public:
    std::vector<std::shared_ptr<Variable>> variables;

    Variable* GetVariable(std::string_view name) const;

    // The value converted to T, or `fallback` when the variable is missing or of another kind.
    template <class T>
    T GetValue(std::string_view name, T fallback = T()) const {
        if (Variable* v = GetVariable(name)) FromVariableValue(v->Get(), fallback);
        return fallback;
    }
    // Writes an existing variable (converted to its kind) or adds one of T's kind.
    template <class T>
    Variable* SetValue(std::string_view name, const T& value) {
        if (Variable* v = GetVariable(name)) return v->Set(ToVariableValue(value)) ? v : nullptr;
        return AddVariable(name, value);
    }
    template <class T>
    Variable* AddVariable(std::string_view name, const T& value = T()) {
        auto v = std::make_shared<VariableOf<typename VariableKind<T>::type>>();
        v->name = std::string(name);
        v->Set(ToVariableValue(value));
        variables.push_back(v);
        return v.get();
    }
    // Adds a copy of each variable of `defaults` whose name is not here yet.
    void AddMissing(const Blackboard& defaults);

    static void Reflect(TypeBuilder<Blackboard>& t) { t.Field("variables", &Blackboard::variables); }
};

}  // namespace engine
