/*
 * Draws one reward into a cell: its picture, its count label and the marker of its stage position.
 * On finds or adds the component, the caller may then set mStageIndex, and InitWithItemData does
 * the drawing.
 */
#include "screens/offers/GiftItemCell.h"

#include "controller/GameManager.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemData.h"
#include "model/items/PlaneItemData.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UiHolderBinding.h"
#include "screens/ScreenControls.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

namespace game {

// Safe to repeat on one cell, as an existing component is reused.
GiftItemCell* GiftItemCell::On(engine::GameObject& cell) {
    auto* made = cell.GetComponent<GiftItemCell>();
    if (!made) made = cell.AddComponent<GiftItemCell>();
    made->Bind();
    return made;
}

void GiftItemCell::Bind() {
    engine::UiHolderBinding bind("GiftItemCell", transform());
    bind(Img_Icon, "Img_Icon", "Img_Icon", "Image");
    bind(Text_Count, "Text_Count", "Text_Count", "Text");
    // The markers are optional: a cell without them leaves these refs untouched.
    if (engine::Transform* t = transform()->Find("Img_Green")) Img_Green = t->gameObject();
    if (engine::Transform* t = transform()->Find("Img_Purple")) Img_Purple = t->gameObject();
}

void GiftItemCell::InitWithItemData(const std::shared_ptr<BaseItemData>& item, CountRule rule, bool planeGiftPicture) {
    Bind();
    mItem = item;
    if (!item) return;
    if (Img_Icon) {
        // An item that is no plane fails the cast and falls back to its ordinary icon.
        const auto* plane = planeGiftPicture ? dynamic_cast<const PlaneItemData*>(item.get()) : nullptr;
        if (plane)
            plane->GetGiftShowIcon(WidgetSupport::IntoImage(Img_Icon.get()));
        else
            item->GetIcon(WidgetSupport::IntoImage(Img_Icon.get()));
    }
    if (Text_Count) {
        Text_Count->SetText(fmt::format("x{}", item->mCount_()));
        // The cast to ItemData matters only under OrdinaryAboveOne: two of an ordinary item show
        // "x2", while two of another kind show no label.
        const bool counted =
            rule == CountRule::Always ||
            (item->mCount_() > 1 && (rule == CountRule::AboveOne || std::dynamic_pointer_cast<ItemData>(item)));
        UI_WindowBase::SetShown(Text_Count, counted);
    }
    // Position 4 leaves remainder 1 and shows green, 5 shows purple, 6 neither.
    UI_WindowBase::SetShown(Img_Green.get(), mStageIndex >= 0 && mStageIndex % 3 == 1);
    UI_WindowBase::SetShown(Img_Purple.get(), mStageIndex >= 0 && mStageIndex % 3 == 2);
}

ENGINE_REGISTER_TYPE(GiftItemCell);

}  // namespace game
