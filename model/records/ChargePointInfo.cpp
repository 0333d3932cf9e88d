/*
 * Fills a store product from its row: the ids and name key, the rewards made from its links, then
 * the price as number, cents and text. The discount is read before the prices because it decides
 * whether a crossed-out price is worked out. The name is looked up from its key at each call
 * rather than stored.
 */
#include "model/records/ChargePointInfo.h"

#include "framework/localisation/Localizer.h"
#include "model/items/ItemData.h"
#include "model/items/TableLinks.h"
#include "model/records/Cents.h"
#include "model/records/PriceText.h"

#include <cmath>

namespace game {

void ChargePointInfo::Init(int row) {
    constexpr auto t = VornGameDataId::GD_TYPE_PayID;
    const VornGameData vorn = BaseItemData::GetVornData();
    index = row;
    payID = vorn.GetGameDataInt(t, row, VornGameDataId::GD_ID_PayID_Number_Int);
    type = static_cast<Type>(vorn.GetGameDataList(t, row, VornGameDataId::GD_ID_PayID_Type_List));
    nameKey = std::string(vorn.GetGameDataString(t, row, VornGameDataId::GD_ID_PayID_Name_String));
    priceRatio = vorn.GetGameDataInt(t, row, VornGameDataId::GD_ID_PayID_ShowRatio_Int);
    const float p = vorn.GetGameDataFloat(t, row, VornGameDataId::GD_ID_PayID_ShowPay_Float);
    rewards.clear();
    ForEachLink(vorn, t, row, [this](int table, int linked, const std::vector<int>& values) {
        auto item = BaseItemData::CreateBaseItem<BaseItemData>(table, linked);
        if (!item) return;
        // Only an ItemData takes the link's count; other kinds of reward stay as they were
        // created.
        if (dynamic_cast<ItemData*>(item.get())) item->SetmCount_(LinkValue(values, 0));
        rewards.push_back(std::move(item));
    });
    price_amount = p;
    usd = p;
    price_cents = Cents::Of(p);
    usd_cents = price_cents;
    price_real = PriceText::Dollars(p);
    price_origin.clear();
    if (HasDiscount()) {
        // Raises the price in tenths of a dollar, rounds up and takes off one cent: 4.99 at 50
        // percent gives 4990 / 50 = 99.8, raised to 100, then 99.9 / 10 = 9.99. HasDiscount keeps
        // the divisor within 1..99.
        const double raised = std::ceil(static_cast<double>(p * 1000.0f / static_cast<float>(100 - priceRatio)));
        price_origin = PriceText::Dollars(PriceText::RoundTwoDecimals(static_cast<float>((raised - 0.1) / 10)));
    }
}

std::string ChargePointInfo::name() const {
    return Localizer::Get(nameKey);
}

}  // namespace game
