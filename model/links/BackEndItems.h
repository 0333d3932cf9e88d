#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class EquipmentItem;
class GoodsItem;

namespace game {

class BaseEquipmentData;
class BaseItemData;

// The backend facade's conversions of wire items, which the online services install at start-up; until they do,
// nothing converts (no piece, no item, an empty list). Installations stay across engine resets, like the other
// start-up wiring.
class BackEndItems {
public:
    struct Converters {
        // A wire equipment id (table × 1000000 + row × 1000 + level, a level of 0 read as 1) to a new piece.
        std::function<std::shared_ptr<BaseEquipmentData>(std::uint32_t itemId)> convertFrom;
        // A reward message's goods entry to its item, and an equipment entry to its pieces.
        std::function<std::shared_ptr<BaseItemData>(const GoodsItem& goods)> convertGoods;
        std::function<std::vector<std::shared_ptr<BaseEquipmentData>>(const EquipmentItem& equipment)>
            convertEquipments;
    };

    // Empty members keep the neutral answers.
    static void Install(Converters converters);
    static std::shared_ptr<BaseEquipmentData> ConvertFrom(std::uint32_t itemId);
    static std::shared_ptr<BaseItemData> ConvertGoods(const GoodsItem& goods);
    static std::vector<std::shared_ptr<BaseEquipmentData>> ConvertEquipments(const EquipmentItem& equipment);

private:
    static Converters& Current();
};

}  // namespace game
