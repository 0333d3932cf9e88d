/*
 * Wraps model items for the widgets and forwards their calls to the shared model object. Of picks
 * the view class from the item's dynamic type, and Unwrap leads back from a view to its item. The
 * accessors use item_ unchecked, so a view needs a non-null item, which Of ensures by returning
 * null early.
 */
#include "model/links/BaseItemView.h"

#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/links/EquipmentView.h"
#include "model/links/ItemDataView.h"
#include "platform/engine/Sprite.h"

namespace game {

namespace {

// Adapts a callback that takes an engine::Ref to the model's raw sprite pointer. An empty callback
// still yields a callable one that does nothing.
BaseItemData::SpriteCallback IntoRef(SpriteCallback callback) {
    return [callback = std::move(callback)](engine::Sprite* sprite) {
        if (callback) callback(engine::Ref<engine::Sprite>(sprite));
    };
}

}  // namespace

std::shared_ptr<IBaseItemData> BaseItemView::Of(const std::shared_ptr<BaseItemData>& item) {
    if (!item) return nullptr;
    if (auto piece = std::dynamic_pointer_cast<BaseEquipmentData>(item)) return std::make_shared<EquipmentView>(piece);
    if (auto stack = std::dynamic_pointer_cast<ItemData>(item)) return std::make_shared<ItemDataView>(stack);
    return std::make_shared<BaseItemView>(item);
}

BaseItemList BaseItemView::Of(const std::vector<std::shared_ptr<BaseItemData>>& items) {
    BaseItemList views;
    views.reserve(items.size());
    // Null items are left out, so positions may shift: three items with a null in the middle give
    // two views.
    for (const auto& item : items)
        if (auto view = Of(item)) views.push_back(std::move(view));
    return views;
}

std::shared_ptr<BaseItemData> BaseItemView::Unwrap(const std::shared_ptr<IBaseItemData>& record) {
    // The cast has to be dynamic, since IBaseItemData is a virtual base; a null record also ends
    // in null.
    const auto* view = dynamic_cast<const BaseItemView*>(record.get());
    return view ? view->item_ : nullptr;
}

BaseItemType BaseItemView::GetBaseItemType() const {
    return item_->mBaseItemType_;
}
int BaseItemView::GetDataTypeIndex() const {
    return item_->mDataTypeIndex_;
}
int BaseItemView::GetDataIndex() const {
    return item_->mDataIndex_;
}
int BaseItemView::GetCount() const {
    return item_->mCount_();
}
void BaseItemView::SetCount(int count) {
    item_->SetmCount_(count);
}
std::string BaseItemView::GetName() const {
    return item_->mName_();
}
std::string BaseItemView::GetDescription() const {
    return item_->mDescription_();
}
void BaseItemView::GetIcon(SpriteCallback callback) {
    item_->GetIcon(IntoRef(std::move(callback)));
}
void BaseItemView::GetSkillBack(SpriteCallback callback) {
    item_->GetSkillBack(IntoRef(std::move(callback)));
}
bool BaseItemView::IsRandomItem() const {
    return item_->IsRandomItem();
}

}  // namespace game
