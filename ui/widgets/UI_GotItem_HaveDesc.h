#pragma once

#include "ui_holders/UI_GotItem_HaveDesc_Generated.h"

#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/links/IBaseItemData.h"

#include <memory>

namespace game {

class ItemNormal;

// One granted item with its description and a go-to-use button; the daily-task chest shows the epic-lottery
// ticket with it. The opener assigns mData right after creating the window; the item is stored when it starts.
class UI_GotItem_HaveDesc : public UI_GotItem_HaveDesc_Generated {
public:
    std::shared_ptr<IItemData> mData;
    engine::Ref<ItemNormal> mItem;
    // Set by an opener that stored the item itself (with its claim, in one save): the dialog only shows it.
    bool mStored = false;

    void InitWithData(const std::shared_ptr<IItemData>& data) { mData = data; }

    static void Reflect(engine::TypeBuilder<UI_GotItem_HaveDesc>& t);

protected:
    void Init() override;
    void OnDestroy() override;

private:
    void BuildView();
    void OnGoToUse();
    void OnCancel();
};

}  // namespace game
