/*
 * Declares the single-chest panel, whose state outlives one draw: the prices, key count and
 * equipment icon are set up once and reused by each repeat buy in the same window.
 */
#pragma once

#include "ui_holders/OpenOnceSAComponent_Generated.h"

#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "screens/chests/ChestReveal.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

class BaseEquipmentData;
class ItemEquip;

// The chest window's single panel: draws, grants and stages one gold or legend chest, then offers it again.
class OpenOnceSAComponent : public ChestReveal<OpenOnceSAComponent_Generated> {
public:
    TreasureType mBoxType = TreasureType::eTreasureGold;
    ItemType mKeyType = ItemType::eKeyGood;
    bool mFirstTag = false;
    bool mDoTeach_ = false;
    // Listed price of the chest; mCostCount is the same less the repeat discount.
    int mOriginCostCount = 0;
    int mCostCount = 0;
    int mKeyCount = 0;
    // True when the last chest was paid by key; selects the full-price diamond button over the
    // discounted one.
    bool mLastCostKeyTag = false;
    std::string mEpicTipStr_;
    // Piece of the current draw; null until a draw succeeds.
    std::shared_ptr<BaseEquipmentData> mEquipmentData;
    engine::Ref<ItemEquip> mEquipItem;
    engine::GameObject* mNormalItem = nullptr;

    void InitWithData(TreasureType type, engine::SkeletonGraphic* skeleton, engine::Image* flash, bool isFirst);
    // Lets the opener say how the first chest was paid.
    void SetKeyTag(bool keyTag) { mLastCostKeyTag = keyTag; }
    void StartOpenBox();

    static void Reflect(engine::TypeBuilder<OpenOnceSAComponent>&) {}

protected:
    void Start() override;

private:
    engine::Routine Reveal();
    void ShowSummary();
    void BuyAgain(int cost, const std::string& comeFrom);
    void BuyWithKey();
    void Leave(bool byBackKey);
};

}  // namespace game
