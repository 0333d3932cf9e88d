/*
 * Adds the item type and random list to the basic item view.
 */
#include "model/links/ItemDataView.h"

#include "model/items/ItemData.h"

namespace game {

ItemDataView::ItemDataView(std::shared_ptr<ItemData> item) : BaseItemView(item), data_(std::move(item)) {}

ItemType ItemDataView::GetItemType() const {
    return data_->mItemType_();
}

BaseItemList ItemDataView::GetRandomList() {
    // Each listed item gets its own view.
    return Of(data_->GetRandomList());
}

}  // namespace game
