#pragma once

#include "ui/links/IBaseItemData.h"

#include <memory>

namespace game {

class BaseItemData;

// A model item as the widgets see it (ui/links IBaseItemData): every call reads and writes the model's object,
// which the view shares. Stackable items and equipment have their own views (ItemDataView, EquipmentView).
class BaseItemView : public virtual IBaseItemData {
public:
    explicit BaseItemView(std::shared_ptr<BaseItemData> item) : item_(std::move(item)) {}

    // The view of the item's kind; null for null.
    static std::shared_ptr<IBaseItemData> Of(const std::shared_ptr<BaseItemData>& item);
    static BaseItemList Of(const std::vector<std::shared_ptr<BaseItemData>>& items);
    // The model's object behind a view made here; null for any other record.
    static std::shared_ptr<BaseItemData> Unwrap(const std::shared_ptr<IBaseItemData>& record);

    BaseItemType GetBaseItemType() const override;
    int GetDataTypeIndex() const override;
    int GetDataIndex() const override;
    int GetCount() const override;
    void SetCount(int count) override;
    std::string GetName() const override;
    std::string GetDescription() const override;
    void GetIcon(SpriteCallback callback) override;
    void GetSkillBack(SpriteCallback callback) override;
    bool IsRandomItem() const override;

    const std::shared_ptr<BaseItemData>& item() const { return item_; }

private:
    std::shared_ptr<BaseItemData> item_;
};

}  // namespace game
