#pragma once

#include "ui_holders/OpenOnceSAComponent_Generated.h"

#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "screens/chests/ChestOpening.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

class BaseEquipmentData;
class ItemEquip;

// The chest window's single panel: draws, grants and stages one gold or legend chest, then offers it again.
class OpenOnceSAComponent : public OpenOnceSAComponent_Generated {
public:
    TreasureType mBoxType = TreasureType::eTreasureGold;
    ItemType mKeyType = ItemType::eKeyGood;
    bool mFirstTag = false;
    bool mDoTeach_ = false;
    int mOriginCostCount = 0;
    int mCostCount = 0;
    int mKeyCount = 0;
    bool mLastCostKeyTag = false;
    std::string mEpicTipStr_;
    std::shared_ptr<BaseEquipmentData> mEquipmentData;
    engine::Ref<ItemEquip> mEquipItem;
    engine::GameObject* mNormalItem = nullptr;
    engine::GameObject* mBgParticleObj = nullptr;
    std::function<void()> OpenEndCallback;
    // What the opening being staged was paid with: given back when its draw fails.
    ChestPayment mPaid_;

    void InitWithData(TreasureType type, engine::SkeletonGraphic* skeleton, engine::Image* flash, bool isFirst);
    void SetKeyTag(bool keyTag) { mLastCostKeyTag = keyTag; }
    void StartOpenBox();
    void CallOpenEndCallback();
    // The last draw failed: the panel offers only Back.
    bool DrawFailed() const { return failed_; }

    static void Reflect(engine::TypeBuilder<OpenOnceSAComponent>&) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Reveal();
    void ShowSummary();
    void BuyAgain(int cost, const std::string& comeFrom);
    void BuyWithKey();
    void Leave(bool byBackKey);
    engine::Vector3 ChestLocal() const;

    engine::Ref<engine::SkeletonGraphic> skeleton_;
    engine::Ref<engine::Image> flash_;
    bool failed_ = false;
    bool left_ = false;
};

}  // namespace game
