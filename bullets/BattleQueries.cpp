#include "bullets/BattleQueries.h"

namespace game {

// The 2D world is not part of the engine yet: every search finds nothing.
std::span<const engine::Ref<engine::Collider2D>> BattleQueries::OverlapCircle(const engine::Vector2&, float, int) {
    return {};
}

engine::Transform* BattleQueries::TransformOf(const engine::Ref<engine::Collider2D>&) {
    return nullptr;
}

bool BattleQueries::IsUsable(const engine::Ref<engine::Collider2D>&) {
    return false;
}

void BattleQueries::TakeOwnCollider(engine::GameObject&, engine::Ref<engine::Collider2D>&) {}

void BattleQueries::PutColliderOnLayer(const engine::Ref<engine::Collider2D>&, int) {}

}  // namespace game
