#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RecyclingScroller.h"
#include "ui/links/IBaseItemData.h"
#include "ui/widgets/RowCell.h"

#include <vector>

namespace game {

// A bag row of the recycling list: its slots show entries startingIndex, startingIndex + 1, ...
class ItemRow : public engine::RecyclingCellView {
public:
    std::vector<engine::Ref<RowCell>> rowCells;

    // Slots past the list's end are hidden; the first slot of the first row is the tutorial target "First".
    void SetData(const BaseItemList& list, int startingIndex);

    static void Reflect(engine::TypeBuilder<ItemRow>& t);

    // Slot i of a row shows entry startingIndex + i (`show(cell, entry, i)`), or hides past the list's end.
    template <class Cell, class List, class Show>
    static void FillSlots(const std::vector<engine::Ref<Cell>>& cells, const List& list, int startingIndex,
                          Show&& show) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            Cell* cell = cells[i].get();
            if (!cell) continue;
            const std::size_t entry = static_cast<std::size_t>(startingIndex) + i;
            if (startingIndex < 0 || entry >= list.size())
                cell->Hide();
            else
                show(*cell, list[entry], i);
        }
    }
};

}  // namespace game
