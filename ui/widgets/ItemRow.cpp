/*
 * Fills one bag row from the item list and marks the very first cell for the tutorial.
 */
#include "ui/widgets/ItemRow.h"

namespace game {

void ItemRow::SetData(const BaseItemList& list, int startingIndex) {
    FillSlots(rowCells, list, startingIndex, [startingIndex](RowCell& cell, const auto& entry, std::size_t i) {
        cell.SetData(entry);
        // Both must be 0: slot 0 of a row starting at 4 is entry 4, not the first.
        if (startingIndex == 0 && i == 0) cell.SetTutorTransform();
    });
}

void ItemRow::Reflect(engine::TypeBuilder<ItemRow>& t) {
    t.Base<engine::RecyclingCellView>();
    t.Field("rowCells", &ItemRow::rowCells);
}

ENGINE_REGISTER_TYPE(ItemRow);

}  // namespace game
