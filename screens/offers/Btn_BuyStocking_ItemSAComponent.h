/*
 * Adapts the holiday pack button to stockings: its fifth pack is 70, the base's count is read as
 * stockings, and purchase tracking is on.
 */
#pragma once

#include "platform/engine/TypeRegistry.h"
#include "screens/offers/HolidayPackButton.h"

namespace game {

class Btn_BuyStocking_ItemSAComponent : public HolidayPackButton {
public:
    int mStockingCount() const { return mCount; }
    static void Reflect(engine::TypeBuilder<Btn_BuyStocking_ItemSAComponent>&) {}

protected:
    int FifthPack() const override { return 70; }
    bool TracksPurchase() const override { return true; }
    void OnDestroy() override;
};

}  // namespace game
