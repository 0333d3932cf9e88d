#pragma once

#include "platform/engine/GameObject.h"

#include <type_traits>

namespace engine {

// The agent of a task typed on T: the owner's object itself for GameObject, else its first
// component of type T (Component: the owner's transform).
template <class T>
Object* FindTaskAgent(GameObject* ownerObject) {
    if (!ownerObject) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
        return ownerObject;
    } else {
        static_assert(std::is_base_of_v<Component, T>, "a task's agent is a scene object or a component");
        T* c = ownerObject->GetComponent<T>();
        return c ? static_cast<Object*>(c) : nullptr;
    }
}

}  // namespace engine
