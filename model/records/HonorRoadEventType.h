#pragma once

#include <cstdint>

namespace game {

// The honor-road events; the value is the event's row of the second container's table 72
// (`GameManager::HonorRoadEventType`).
enum class HonorRoadEventType : std::int32_t {
    eAttack = 0,
    eAttackSpeed = 1,
    eMoveSpeed = 2,
    eCritRate = 3,
    eCritDamage = 4,
    eDodgeRate = 5,
    eHp = 6,
    eLeaderAttack = 7,
    eLeaderHp = 8,
    eCollisionDamage = 9,
    eBulletDamage = 10,
    eWingmanDamage = 11,
    eAttributeDamage = 12,
    eOneShotKill = 13,
    eAtkUpByEnemyLess = 14,
    eAtkUpByTime = 15,
    eRevive = 16,
};

}  // namespace game
