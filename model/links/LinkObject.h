#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace game {

// The scene object behind a seam interface that a component implements; null for anything else.
template <class I>
engine::GameObject* GameObjectOf(const I* link) {
    const auto* component = dynamic_cast<const engine::Component*>(link);
    return component ? component->gameObject() : nullptr;
}

}  // namespace game
