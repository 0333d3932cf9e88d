/*
 * Supplies the Kind that HolidayRedeemRow uses to draw and refresh its rows, adding no state.
 */
#pragma once

#include "platform/engine/TypeRegistry.h"
#include "screens/offers/HolidayRedeemRow.h"

namespace game {

class Holiday_ChineseNewYear_Redeem_ItemSAComponent : public HolidayRedeemRow {
public:
    static void Reflect(engine::TypeBuilder<Holiday_ChineseNewYear_Redeem_ItemSAComponent>&) {}

protected:
    const Kind& KindOf() const override;
};

}  // namespace game
