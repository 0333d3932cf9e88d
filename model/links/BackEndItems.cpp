/*
 * Forwards each conversion to a function held in one program-wide set, and answers null or an
 * empty list while that function is empty.
 */
#include "model/links/BackEndItems.h"

#include "model/items/BaseEquipmentData.h"

namespace game {

BackEndItems::Converters& BackEndItems::Current() {
    static Converters current;
    return current;
}

void BackEndItems::Install(Converters converters) {
    // Replaces the whole set: a member left empty in the new one also drops the converter
    // installed before.
    Current() = std::move(converters);
}

std::shared_ptr<BaseEquipmentData> BackEndItems::ConvertFrom(std::uint32_t itemId) {
    const auto& f = Current().convertFrom;
    return f ? f(itemId) : nullptr;
}

std::shared_ptr<BaseItemData> BackEndItems::ConvertGoods(const GoodsItem& goods) {
    const auto& f = Current().convertGoods;
    return f ? f(goods) : nullptr;
}

std::vector<std::shared_ptr<BaseEquipmentData>> BackEndItems::ConvertEquipments(const EquipmentItem& equipment) {
    const auto& f = Current().convertEquipments;
    return f ? f(equipment) : std::vector<std::shared_ptr<BaseEquipmentData>>{};
}

}  // namespace game
