/*
 * Fills an equipment row and, on the way, names up to three matching pieces as tutorial targets.
 * The counter in the game controller and the list of counted pieces advance together, and a
 * counter that has fallen behind the list signals a restart. Rows can be filled again at any time,
 * so pieces are remembered by identity and not by cell.
 */
#include "ui/widgets/ItemRowForce.h"

#include "platform/engine/Runtime.h"
#include "ui/links/IGameManager.h"
#include "ui/widgets/ItemRow.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

constexpr int kBasicWeaponTable = 3;
constexpr int kTargetCount = 3;
// In counting order: the piece that raises the counter from 0 to 1 takes entry 0, "First".
constexpr std::array<const char*, kTargetCount> kTargetNames = {"First", "Second", "Third"};

// The pieces counted since the counter was last reset.
std::vector<std::weak_ptr<IBaseEquipmentData>>& Counted() {
    // Weak pointers let the pieces die with their owner; an expired one locks to null and matches
    // no piece.
    static std::vector<std::weak_ptr<IBaseEquipmentData>> counted;
    static const bool hooked = [] {
        engine::Runtime::AddResetHook([] { counted.clear(); });
        return true;
    }();
    (void)hooked;
    return counted;
}

}  // namespace

void ItemRowForce::SetData(const std::vector<std::shared_ptr<IBaseEquipmentData>>& list, int startingIndex) {
    ItemRow::FillSlots(rowCells, list, startingIndex, [](RowCellForce& cell, const auto& entry, std::size_t) {
        cell.SetData(entry);
        CountTutorTarget(entry, cell);
    });
}

void ItemRowForce::CountTutorTarget(const std::shared_ptr<IBaseEquipmentData>& piece, RowCellForce& cell) {
    // Only pieces with type index 3 and data index 0 count; the rest leave the counter alone.
    if (!piece || piece->GetDataTypeIndex() != kBasicWeaponTable || piece->GetDataIndex() != 0) return;
    IGameManager& gm = GameController();
    auto& counted = Counted();
    // The forge window sets the counter back to 0 when it rebuilds its list or closes.
    if (gm.TeachNeedIndex() < static_cast<int>(counted.size())) counted.clear();
    if (gm.TeachNeedIndex() >= kTargetCount) return;
    // Scrolling can bring the same piece back in another cell, and it must not use up a second
    // name.
    const bool seen = std::any_of(counted.begin(), counted.end(), [&](const auto& w) { return w.lock() == piece; });
    if (seen) return;
    counted.push_back(piece);
    const int index = gm.TeachNeedIndex() + 1;
    gm.SetTeachNeedIndex(index);
    // The counter has risen even if the cell has no back icon; that name then goes unassigned.
    if (cell.mBackIcon)
        WidgetSupport::AddTutorTarget(kTargetNames[static_cast<std::size_t>(index - 1)], cell.mBackIcon->transform());
}

void ItemRowForce::Reflect(engine::TypeBuilder<ItemRowForce>& t) {
    t.Base<engine::RecyclingCellView>();
    t.Field("rowCells", &ItemRowForce::rowCells);
}

ENGINE_REGISTER_TYPE(ItemRowForce);

}  // namespace game
