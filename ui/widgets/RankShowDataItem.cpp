/*
 * Stores a ranking entry with its index, then signals the bound widget to redraw.
 */
#include "ui/widgets/RankShowDataItem.h"

namespace game {

void RankShowDataItem::SetData(const std::vector<std::shared_ptr<IRankingShowData>>& list, int dataIndex) {
    // An index outside the list clears the entry, so a recycled row does not keep its old one;
    // listeners must accept null.
    mData = dataIndex >= 0 && dataIndex < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(dataIndex)]
                                                                        : nullptr;
    mIndex = dataIndex;
    // Fires last, so listeners read the new values.
    dataChangeAction.Invoke();
}

void RankShowDataItem::Reflect(engine::TypeBuilder<RankShowDataItem>& t) {
    t.Base<engine::RecyclingCellView>();
    t.Field("dataChangeAction", &RankShowDataItem::dataChangeAction);
}

ENGINE_REGISTER_TYPE(RankShowDataItem);

}  // namespace game
