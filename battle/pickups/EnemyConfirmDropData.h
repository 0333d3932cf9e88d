#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

namespace game {

// An enemy template's fixed drop list: at the enemy's death a set number of items and pieces of equipment
// (each count with its spread) drawn from a row of the second container's drop-list table, placed as item
// pickups. These drops do not count against the battle's item and equipment limits.
class EnemyConfirmDropData : public engine::Behaviour {
public:
    EnemyConfirmDropData() { SkipFrameCalls(); }

    void DoDropLogic(const engine::Vector3& worldPos);

    static void Reflect(engine::TypeBuilder<EnemyConfirmDropData>& t);

    // Row of the drop-list table; below 0: none.
    int mLinkGameDataDropListIndex_ = -1;
    int mItemDropCount_ = 0;
    int mItemDropRandomCount_ = 0;
    int mEquipDropCount_ = 0;
    int mEquipDropRandomCount_ = 0;
};

}  // namespace game
