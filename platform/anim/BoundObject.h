#pragma once

#include "platform/engine/GameObject.h"

namespace engine {

// What a track's output is bound to, seen as the scene object it is or belongs to.
inline GameObject* BoundGameObject(Object* bound) {
    if (auto* g = dynamic_cast<GameObject*>(bound)) return g;
    if (auto* c = dynamic_cast<Component*>(bound)) return c->gameObject();
    return nullptr;
}

// The bound component of type T: the binding itself, or the first T on the bound object.
template <class T>
T* BoundComponent(Object* bound) {
    if (auto* t = dynamic_cast<T*>(bound)) return t;
    GameObject* g = BoundGameObject(bound);
    return g ? g->GetComponent<T>() : nullptr;
}

}  // namespace engine
