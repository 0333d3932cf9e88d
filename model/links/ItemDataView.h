#pragma once

#include "model/links/BaseItemView.h"

namespace game {

class ItemData;

// A stackable model item (`ItemData`) as the widgets see it.
class ItemDataView : public BaseItemView, public IItemData {
public:
    explicit ItemDataView(std::shared_ptr<ItemData> item);

    ItemType GetItemType() const override;
    BaseItemList GetRandomList() override;

private:
    std::shared_ptr<ItemData> data_;
};

}  // namespace game
