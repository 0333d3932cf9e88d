/*
 * Shows the description of one shop offer and closes again on a button. InitInfo returns the
 * former icon to its pool, then fills the panel by the kind of offer: an item, a piece of
 * equipment or a skill. Items and equipment bring a pooled icon that the panel holds until the
 * next InitInfo, while skills use the panel's own image. Labels come from the running battle's
 * show texts.
 */
#include "screens/battle/Panel_Item_DescSAComponent.h"

#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/links/EquipmentView.h"
#include "model/links/ItemDataView.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "screens/battle/ExpShopShared.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/ItemNormal.h"

#include <string>

namespace game {

void Panel_Item_DescSAComponent::Awake() {
    // The child named SrcType carries the button that closes the panel.
    if (auto* close = ScreenControls::Find<engine::Button>(transform(), "SrcType"))
        close->onClick().AddListener([this] { Close(); });
}

// The icons are pooled, so they are stored back, not destroyed. Clearing both references keeps a
// second call from storing the same icon twice.
void Panel_Item_DescSAComponent::DropIcon() {
    if (item) item->PoolStore();
    if (equipment) equipment->PoolStore();
    item = nullptr;
    equipment = nullptr;
}

void Panel_Item_DescSAComponent::InitInfo(const std::shared_ptr<BaseItemData>& data) {
    UI_WindowBase::SetShown(gameObject(), true);
    // Null data still opens the panel but leaves its contents and icon as they were.
    if (!data) return;
    DropIcon();
    GameRunningData* model = LiveRunningData();
    engine::Transform* root = transform();
    engine::Transform* pos = root->Find("Bg_Item_Desc/Item_Pos");
    // Hidden first because only the skill branch needs it; otherwise a skill's image would stay
    // visible behind the next item's icon.
    UI_WindowBase::SetShown(root, "Bg_Item_Desc/IconSkill", false);
    // Yields an empty text when no battle data is at hand.
    const auto showText = [model](int row) { return model ? model->GetShowText(row) : std::string(); };
    if (auto it = std::dynamic_pointer_cast<ItemData>(data)) {
        if (ItemNormal* icon = ItemNormal::CreateItemFromPool(std::make_shared<ItemDataView>(it))) {
            icon->transform()->SetParent(pos, false);
            // The icon only illustrates here, so its own click is turned off.
            icon->SetClickEnable(false);
            item = icon;
        }
        // Gold and diamonds share type label 70; other items get 69.
        const bool money = it->mItemType_() == ItemType::eGold || it->mItemType_() == ItemType::eDiamond;
        expshop::SetText(root, "Bg_Item_Desc/Text_Type", showText(money ? 70 : 69));
        expshop::SetText(root, "Bg_Item_Desc/Text_Desc", data->mDescription_());
    } else if (auto eq = std::dynamic_pointer_cast<BaseEquipmentData>(data)) {
        if (ItemEquip* icon = ItemEquip::CreateItemEquipFromPool(std::make_shared<EquipmentView>(eq))) {
            icon->transform()->SetParent(pos, false);
            icon->SetClickEnable(false);
            equipment = icon;
        }
        expshop::SetText(root, "Bg_Item_Desc/Text_Type", showText(68));
        const bool attack = eq->mGoodType_ == GoodType::eWingman || eq->mGoodType_ == GoodType::eWeapon;
        // Picks the sentence and the number that goes into it: row 3 with attack for a wingman,
        // row 1 with attack for a weapon, row 0 with health for all other equipment. A weapon
        // whose GetAtkValue(0) is 120 thus puts 120 into row 1.
        const int row = eq->mGoodType_ == GoodType::eWingman ? 3 : attack ? 1 : 0;
        const int value = attack ? eq->GetAtkValue(0) : eq->GetHpValue(0);
        expshop::SetText(root, "Bg_Item_Desc/Text_Desc", ScreenControls::FormatOne(showText(row), value));
    } else if (expshop::IsSkill(*data)) {
        UI_WindowBase::SetShown(root, "Bg_Item_Desc/IconSkill", true);
        expshop::LoadIcon(ScreenControls::Find<engine::Image>(root, "Bg_Item_Desc/IconSkill"), *data);
        expshop::SetText(root, "Bg_Item_Desc/Text_Type", showText(71));
        expshop::SetText(root, "Bg_Item_Desc/Text_Desc", data->mDescription_());
    }
    // The name is set the same way for every kind of offer.
    expshop::SetText(root, "Bg_Item_Desc/Text_Name", data->mName_());
}

// Hides the panel and destroys the lines in mTextList, skipping those already gone. Clearing the
// list drops the dead references; the pooled icon stays until the next InitInfo with data.
void Panel_Item_DescSAComponent::Close() {
    UI_WindowBase::SetShown(gameObject(), false);
    for (auto& line : mTextList)
        if (line) engine::Object::Destroy(line.get());
    mTextList.clear();
}

ENGINE_REGISTER_TYPE(Panel_Item_DescSAComponent);

}  // namespace game
