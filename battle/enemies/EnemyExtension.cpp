/*
 * Doubles the hit circle of the listed enemies, and only in normal mode at stage index 0.
 */
#include "battle/enemies/EnemyExtension.h"

#include "controller/GameManager.h"
#include "platform/physics/CircleCollider2D.h"

namespace game {

void EnemyExtension::AdjustEnemyProperty(const std::vector<engine::Ref<AttackerAndAttackable>>& enemies) {
    const GameManager* gm = GameManager::GetInstance();
    if (!gm || gm->GetGameModeType() != GameManager::GameModeType::eNormalMode || gm->GetCurrentStageIndex() != 0)
        return;
    // Scaling starts from the current radius, so a second call compounds: 0.3, then 0.6, then 1.2.
    for (const auto& enemy : enemies) {
        if (auto* circle = enemy ? enemy->GetComponentInChildren<engine::CircleCollider2D>() : nullptr)
            circle->SetRadius(circle->radius() * 2);
    }
}

}  // namespace game
