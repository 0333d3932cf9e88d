/*
 * Adapts the holiday pack button to lanterns: its fifth pack is 89, and the base's count is read
 * as lanterns.
 */
#pragma once

#include "platform/engine/TypeRegistry.h"
#include "screens/offers/HolidayPackButton.h"

namespace game {

class Btn_BuyLantern_ItemSAComponent : public HolidayPackButton {
public:
    int mLanternCount() const { return mCount; }
    static void Reflect(engine::TypeBuilder<Btn_BuyLantern_ItemSAComponent>&) {}

protected:
    int FifthPack() const override { return 89; }
};

}  // namespace game
