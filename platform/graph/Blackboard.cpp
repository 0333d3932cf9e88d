/*
 * Registers the variable kinds during static initialisation and implements lookup by name and the
 * filling in of defaults.
 */
#include "platform/graph/Blackboard.h"

namespace engine {

namespace {

template <class T>
bool RegisterKind() {
    return Polymorphic<Variable>::Register<VariableOf<T>>(VariableTypeName<T>());
}

// The initialiser runs for its side effect; a registration that returns false ends the && chain.
[[maybe_unused]] const bool kKindsRegistered = RegisterKind<bool>() && RegisterKind<int>() && RegisterKind<float>() &&
                                               RegisterKind<std::string>() && RegisterKind<Vector2>() &&
                                               RegisterKind<Vector3>() && RegisterKind<Ref<Object>>();

}  // namespace

Variable* Blackboard::GetVariable(std::string_view name) const {
    // Null entries are skipped, and the first of equal names wins.
    for (const auto& v : variables)
        if (v && v->name == name) return v.get();
    return nullptr;
}

void Blackboard::AddMissing(const Blackboard& defaults) {
    for (const auto& v : defaults.variables) {
        // A name already present keeps its value and kind. The lookup also sees copies just added,
        // so a name repeated in the defaults is added once.
        if (!v || GetVariable(v->name)) continue;
        std::shared_ptr<Variable> copy;
        CopyValue(v, copy, CopyContext{});
        variables.push_back(std::move(copy));
    }
}

}  // namespace engine
