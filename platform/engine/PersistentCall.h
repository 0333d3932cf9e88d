#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <vector>

namespace engine {

// A listener bound in a template: a target (an object or component of the same
// file) and the name of one of its registered message handlers, with an
// optional text argument. {"target": {"$ref": "Panel", "$component": "Shop"},
// "method": "OnBuy", "argument": "gold"}
struct PersistentCall {
    Ref<Object> target;
    std::string method;
    std::string argument;

    // False (logged) when the target is gone or has no such handler.
    bool Invoke() const;
    static void InvokeAll(const std::vector<PersistentCall>& calls);

    static void Reflect(TypeBuilder<PersistentCall>& t);
};

}  // namespace engine
