#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/RaycastHit2D.h"

#include <span>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The battle's searches of the 2D world, through the shared result buffers of 20 entries (GlobleUtil).
// Results are valid until the next search: read them at once.
class BattleQueries {
public:
    static constexpr int kBufferSize = 20;

    static std::span<const engine::Ref<engine::Collider2D>> OverlapCircle(const engine::Vector2& center, float radius,
                                                                          int layerMask);
    static std::span<const engine::RaycastHit2D> CircleCast(const engine::Vector2& origin, float radius,
                                                            const engine::Vector2& direction, float distance,
                                                            int layerMask);
    static std::span<const engine::RaycastHit2D> Raycast(const engine::Vector2& origin,
                                                         const engine::Vector2& direction, float distance,
                                                         int layerMask);
    static engine::Transform* TransformOf(const engine::Ref<engine::Collider2D>& c);
    // Exists and is enabled.
    static bool IsUsable(const engine::Ref<engine::Collider2D>& c);
    // The object's own collider, when `slot` holds none yet.
    static void TakeOwnCollider(engine::GameObject& g, engine::Ref<engine::Collider2D>& slot);
    // Puts the collider's object on the layer and enables the collider (nothing for none).
    static void PutColliderOnLayer(const engine::Ref<engine::Collider2D>& c, int layer);
};

}  // namespace game
