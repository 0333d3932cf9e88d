#pragma once

#include "controller/links/LinkSlot.h"
#include "platform/engine/Vector3.h"

#include <string>

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine

namespace game {

// Makes a one-off bullet emitter ("BulletEmitter_Temp") where the controller asks for one; the bullets sit
// above the controller, so the battle module installs the real one at start-up.
class IBulletEmitterSpawner {
public:
    virtual ~IBulletEmitterSpawner() = default;

    // The emitter asset at `resourcePath` (a packaged resource path) at `worldPos`, with the attack and buff
    // data of `attacker`; with `forceDestroy` it removes itself once it has emitted. Null when the asset does
    // not load.
    virtual engine::GameObject* Spawn(const std::string& resourcePath, engine::Behaviour* attacker,
                                      const engine::Vector3& worldPos, bool forceDestroy) = 0;
};

using BulletEmitterSpawnerSlot = LinkSlot<IBulletEmitterSpawner>;

}  // namespace game
