/*
 * Runs one circle query, keeps its result as a copy, and passes an attacker's hit on to what was
 * found.
 */
#include "battle/BattleArea.h"

#include "bullets/BattleQueries.h"
#include "bullets/BeAttackTrigger.h"
#include "platform/engine/GameObject.h"

#include <algorithm>

namespace game {

BattleArea BattleArea::Overlap(const engine::Vector2& center, float radius, int layerMask) {
    BattleArea area;
    const auto found = BattleQueries::OverlapCircle(center, radius, layerMask);
    // Clipped to the array's size: 25 finds would keep the first 20, and the copy below stays in
    // bounds.
    area.count_ = static_cast<int>(std::min<std::size_t>(found.size(), kCapacity));
    std::copy_n(found.begin(), area.count_, area.colliders_.begin());
    return area;
}

void BattleArea::HitEach(AttackerAndAttackable* attacker) const {
    if (!attacker) return;
    for (const auto& c : colliders()) {
        engine::Collider2D* collider = c.get();
        // Looked up again at each step, as an earlier hit may have destroyed this collider.
        if (!collider) continue;
        auto* receiver = collider->gameObject()->GetComponent<BeAttackTrigger>();
        if (!receiver) continue;
        if (AttackerAndAttackable* target = receiver->mTaget_.get()) target->DoBeAttackLogic(attacker);
    }
}

}  // namespace game
