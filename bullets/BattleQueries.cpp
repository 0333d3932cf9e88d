/*
 * Runs the battle's 2D physics searches into shared arrays and hands each caller a view of the
 * entries that the search filled. CircleCast and Raycast ask for the same hit array, while
 * OverlapCircle uses the collider array. The remaining helpers work on single collider references
 * and accept ones that hold nothing.
 */
#include "bullets/BattleQueries.h"

#include "framework/GlobleUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Physics2D.h"

namespace game {

std::span<const engine::Ref<engine::Collider2D>> BattleQueries::OverlapCircle(const engine::Vector2& center,
                                                                              float radius, int layerMask) {
    auto buffer = GlobleUtil::GetGlobleCollider2DArray(kBufferSize, false);
    // The search returns how many entries it wrote, and the span stops there, so leftovers of
    // earlier searches stay out of reach. Colliders beyond the array's size are not reported.
    const int n = engine::Physics2D::OverlapCircleNonAlloc(center, radius, buffer, layerMask);
    return {buffer.data(), static_cast<std::size_t>(n)};
}

std::span<const engine::RaycastHit2D> BattleQueries::CircleCast(const engine::Vector2& origin, float radius,
                                                                const engine::Vector2& direction, float distance,
                                                                int layerMask) {
    auto buffer = GlobleUtil::GetGlobleRaycastHit2DArray(kBufferSize, false);
    const int n = engine::Physics2D::CircleCastNonAlloc(origin, radius, direction, buffer, distance, layerMask);
    return {buffer.data(), static_cast<std::size_t>(n)};
}

std::span<const engine::RaycastHit2D> BattleQueries::Raycast(const engine::Vector2& origin,
                                                             const engine::Vector2& direction, float distance,
                                                             int layerMask) {
    auto buffer = GlobleUtil::GetGlobleRaycastHit2DArray(kBufferSize, false);
    const int n = engine::Physics2D::RaycastNonAlloc(origin, direction, buffer, distance, layerMask);
    return {buffer.data(), static_cast<std::size_t>(n)};
}

engine::Transform* BattleQueries::TransformOf(const engine::Ref<engine::Collider2D>& c) {
    engine::Collider2D* collider = c.get();
    return collider ? collider->transform() : nullptr;
}

bool BattleQueries::IsUsable(const engine::Ref<engine::Collider2D>& c) {
    engine::Collider2D* collider = c.get();
    return collider && collider->enabled();
}

void BattleQueries::TakeOwnCollider(engine::GameObject& g, engine::Ref<engine::Collider2D>& slot) {
    // A collider assigned earlier wins. When the object has none, the slot stays empty and the
    // next call looks again.
    if (!slot) slot = g.GetComponent<engine::Collider2D>();
}

void BattleQueries::PutColliderOnLayer(const engine::Ref<engine::Collider2D>& c, int layer) {
    engine::Collider2D* collider = c.get();
    if (!collider) return;
    // The layer changes first, so a collider that was disabled comes on already in its new layer.
    collider->gameObject()->SetLayer(layer);
    collider->SetEnabled(true);
}

}  // namespace game
