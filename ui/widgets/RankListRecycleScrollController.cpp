/*
 * Feeds a scroller with ranking rows whose height comes from the row template. The height is
 * measured on demand and kept for all rows.
 */
#include "ui/widgets/RankListRecycleScrollController.h"

#include "platform/ui/RectTransform.h"

#include <string>

namespace game {

float RankListRecycleScrollController::GetCellViewSize(engine::RecyclingScroller* /*s*/, int /*dataIndex*/) {
    // Only a positive height is kept; a zero, from a missing template or an unsized one, is
    // measured again at the next call.
    if (mViewSize > 0) return mViewSize;
    const auto* rt = cellViewPrefab ? engine::RectTransform::Of(cellViewPrefab.get()) : nullptr;
    mViewSize = rt ? rt->rect().height : 0;
    return mViewSize;
}

engine::RecyclingCellView* RankListRecycleScrollController::GetCellView(engine::RecyclingScroller* /*s*/, int dataIndex,
                                                                        int /*cellIndex*/) {
    RankShowDataItem* cell = MakeCell(cellViewPrefab.get(), "Cell " + std::to_string(dataIndex));
    // The row gets the whole list and picks its own entry by index.
    if (cell) cell->SetData(_data, dataIndex);
    return cell;
}

void RankListRecycleScrollController::Reflect(engine::TypeBuilder<RankListRecycleScrollController>& t) {
    t.Field("scroller", &RankListRecycleScrollController::scroller);
    t.Field("cellViewPrefab", &RankListRecycleScrollController::cellViewPrefab);
}

ENGINE_REGISTER_TYPE(RankListRecycleScrollController);

}  // namespace game
