#pragma once

#include "platform/engine/CachedCast.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace game {

// The scene object behind a seam interface that a component implements; null for anything else. The cast is
// remembered per type: pickups ask for the plane's object every frame.
template <class I>
engine::GameObject* GameObjectOf(const I* link) {
    const auto* component = engine::CachedCast<const engine::Component>(link);
    return component ? component->gameObject() : nullptr;
}

}  // namespace game
