/*
 * Fills a gift cell in two steps: the creator hands over the item through InitWithData, and Start
 * later writes its count and icon, so the data has to be set before Start runs.
 */
#include "screens/shop/Daily_ItemSAComponent.h"

#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "platform/ui/UiHolderBinding.h"
#include "ui/widgets/WidgetSupport.h"

#include <utility>

namespace game {

void Daily_ItemSAComponent::Awake() {
    engine::UiHolderBinding bind("Daily_ItemSAComponent", transform());
    bind(Icon_Item, "Icon_Item", "Icon_Item", "Image");
    bind(Text_Count, "Text_Count", "Text_Count", "Text");
}

void Daily_ItemSAComponent::InitWithData(std::shared_ptr<BaseItemData> data) {
    mData = std::move(data);
}

void Daily_ItemSAComponent::Start() {
    // A cell started without data keeps what its template shows.
    if (!mData) return;
    WidgetSupport::SetText(Text_Count.get(), "x" + std::to_string(mData->mCount_()));
    if (Icon_Item) mData->GetIcon(WidgetSupport::IntoImage(Icon_Item.get()));
}

ENGINE_REGISTER_TYPE(Daily_ItemSAComponent);

}  // namespace game
