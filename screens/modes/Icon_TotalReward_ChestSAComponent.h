/*
 * Declares the chest cell: its owner fills it with InitWithData before Start runs, and
 * RefreshState can be called again whenever the sign-in state changes.
 */
#pragma once

#include "ui_holders/Icon_TotalReward_ChestSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "screens/modes/SignInWeek.h"

#include <memory>

namespace game {

class BaseEquipmentData;
class ItemData;

// One chest of the signed-days bar: locked, claimable or claimed by its bit.
class Icon_TotalReward_ChestSAComponent : public Icon_TotalReward_ChestSAComponent_Generated {
public:
    // Bit position of this chest in the claimed mask; two chests with the same index would share
    // one claim.
    int mIndex = 0;
    int mGoalCount = 0;
    signin::Reward mData;
    // Holds back Start, RefreshState and OnClaim until InitWithData has run.
    bool mHasData = false;
    // Null for a plane reward, as is mEquipData.
    std::shared_ptr<ItemData> mItemData;
    std::shared_ptr<BaseEquipmentData> mEquipData;
    engine::Ref<engine::GameObject> mItemObj;
    engine::Ref<engine::GameObject> mEquipObj;

    void InitWithData(const signin::Reward& data, int days, int index);
    void RefreshState();
    bool IsClaimed() const;
    void OnClaim();

    static void Reflect(engine::TypeBuilder<Icon_TotalReward_ChestSAComponent>&) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowReward();
    void ClaimPlane();
};

}  // namespace game
