#pragma once

#include "platform/engine/Vector3.h"

namespace game {

// A coin pickup (the player's combat subsystem builds it); the player model keeps the ones on the field.
class IDroppedItem {
public:
    enum class CoinType { eNormalGold = 0, eWorldBossCoin = 1 };
    enum class State { mFreeMove = 0, mCollecting = 1, mCollected = 2, mGlobleCollecting = 3, mDestroy = 4 };

    virtual ~IDroppedItem() = default;

    // Starts a coin worth `value` at `startPos`.
    virtual void Init(const engine::Vector3& startPos, int value, float offsetX, CoinType type) = 0;
    // Starts flying to the player; false when it cannot (already collecting, below the screen, no object).
    virtual bool Collect() = 0;
    // Its `mValue_` (gold) and `mCurrentState_`.
    virtual int GetValue() const = 0;
    virtual State GetCurrentState() const = 0;
};

}  // namespace game
