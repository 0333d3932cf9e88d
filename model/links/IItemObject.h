#pragma once

#include <memory>

namespace game {

class BaseItemData;

// An item pickup: the scene object of an item or a piece of equipment dropped in battle.
class IItemObject {
public:
    enum class State { mFreeMove = 0, mCollecting = 1, mCollected = 2 };

    virtual ~IItemObject() = default;

    virtual void Init(std::shared_ptr<BaseItemData> item, bool isFirstReward) = 0;
    // Pulled to the player.
    virtual void Collect() = 0;
    virtual void ChangeState(State s) = 0;
    // Its `mItem_`.
    virtual const std::shared_ptr<BaseItemData>& GetItem() const = 0;
    virtual State GetCurrentState() const = 0;
    // Its `mIsFirstReward_`: the name pop-up carries the first-reward mark.
    virtual bool IsFirstReward() const = 0;
};

}  // namespace game
