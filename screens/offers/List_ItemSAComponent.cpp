/*
 * Shows one row of a purchase list and pays for its contents. A row is filled either by init, from
 * a charge type, or by InitWithData, from a server pack; both keep the contents in members and
 * record a Pay kind in pay_. Buy switches on that kind to decide which member feeds the payment,
 * so the contents and the kind have to be changed together. Icons made by AddIcon are pooled and
 * go back in OnDestroy.
 */
#include "screens/offers/List_ItemSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/data/GameDataTables.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/ItemEnums.h"
#include "model/items/PlaneItemData.h"
#include "model/items/TableLinks.h"
#include "model/links/BaseItemView.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "persistence/config/GiftPacks.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/OfferPayment.h"
#include "ui/ClickRefusal.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

namespace game {

namespace {

// Tables 3 and 4 supply the fixed pieces that init builds for charge types 0 and 24.
constexpr int kWeaponTable = 3;

constexpr int kArmorTable = 4;

// The count of the first link of a product's table-49 row.
int FirstLinkCount(int chargeType) {
    // Stays 0 when the row has no link, when its first link has no values, or when reading throws
    // before a count is found. The exception ends here, so one unreadable row does not stop the
    // list from being built.
    int count = 0;
    try {
        const VornGameData vorn = BaseItemData::GetVornData();
        bool first = true;
        ForEachLink(vorn, VornGameDataId::GD_TYPE_PayID, chargeType, [&](int, int, const std::vector<int>& values) {
            // The flag drops even if the first link is empty, so a later link never supplies the
            // count: links {7, 1} and {5} give 7, while {} and {5} give 0.
            if (first && !values.empty()) count = values[0];
            first = false;
        });
    } catch (const std::exception& e) {
        engine::Log::Warningf("AllBilling: row {} of table 49: {}", chargeType, e.what());
    }
    return count;
}

void NoClicks(engine::GameObject& icon) {
    // Turns off the icon's own controls, so it is only a picture inside the row.
    for (auto* selectable : icon.GetComponentsInChildren<engine::Selectable>(true)) selectable->SetInteractable(false);
}

}  // namespace

engine::GameObject* List_ItemSAComponent::Cell() const {
    engine::Transform* cell = transform()->Find("Billing_Content/Item_Normal");
    return cell ? cell->gameObject() : nullptr;
}

void List_ItemSAComponent::ShowTitle(const std::string& fallback) {
    auto* title = ScreenControls::Find<engine::Text>(transform(), "Text_Title");
    if (!title) return;
    // The fallback serves both a missing product and a product with an empty name.
    const std::string name = mProduct ? mProduct->name() : std::string();
    title->SetText(name.empty() ? fallback : name);
}

void List_ItemSAComponent::ShowCell(const std::shared_ptr<BaseItemData>& item) {
    engine::GameObject* cell = Cell();
    if (!cell || !item) return;
    if (auto* icon = ScreenControls::Find<engine::Image>(cell->transform(), "Icon_Item")) {
        // Planes have a separate gift picture, so they are told apart by their dynamic type before
        // the general icon is used.
        if (const auto* plane = dynamic_cast<const PlaneItemData*>(item.get()))
            plane->GetGiftShowIcon(WidgetSupport::IntoImage(icon));
        else
            item->GetIcon(WidgetSupport::IntoImage(icon));
    }
    if (auto* count = ScreenControls::Find<engine::Text>(cell->transform(), "Text_TMP_MaterialNum"))
        count->SetText(fmt::format("x{}", item->mCount_()));
}

void List_ItemSAComponent::AddIcon(const std::shared_ptr<BaseItemData>& item) {
    engine::Component* icon = item ? GameManager::CreateEquipmentOrItemIcon(BaseItemView::Of(item)) : nullptr;
    if (!icon) return;
    icon->transform()->SetParent(transform()->Find("Billing_Content"), false);
    NoClicks(*icon->gameObject());
    // Remembered so that OnDestroy can return the icon to the pool; an icon left out of mIcons
    // would not be returned.
    mIcons.emplace_back(icon->gameObject());
}

// Tests the charge type range by range, and each branch that completes sets pay_ to match the
// member it filled.
void List_ItemSAComponent::init(int chargeType) {
    mIndex_ = chargeType;
    mProduct = OfferPayment::ProductOfType(chargeType);
    auto* price = ScreenControls::Find<engine::Text>(transform(), "Text");
    const auto showPrice = [&] {
        if (price && mProduct) price->SetText(mProduct->price_real);
    };
    // Comes before the product check, so these rows show a title and count even without a product;
    // Buy then returns false. Type 51 falls back to "Block Supply 2".
    if (chargeType >= 50 && chargeType <= 53) {
        ShowTitle(fmt::format("Block Supply {}", chargeType - 49));
        showPrice();
        auto material = BaseItemData::CreateBaseItem<ItemData>(ItemTable::kItem, 0);
        if (material) {
            material->SetmCount_(FirstLinkCount(chargeType));
            ShowCell(material);
            mRewards = {material};
        }
        pay_ = Pay::Goods;
        return;
    }
    // Leaves pay_ at None on a new row, so Buy sends nothing.
    if (!mProduct) return;
    ShowTitle(mProduct->name());
    showPrice();
    if (chargeType >= 54 && chargeType <= 59) {
        // Replaces the title set above, which matters only when the product's name is empty: type
        // 56 then reads "Power Crystal Supply 3".
        ShowTitle(fmt::format("Power Crystal Supply {}", chargeType - 53));
        if (!mProduct->rewards.empty()) ShowCell(mProduct->rewards.front());
        mRewards = mProduct->rewards;
        pay_ = Pay::Rewards;
        return;
    }
    if (chargeType == 0 || chargeType == 24) {
        // The fixed pieces of the list, so that opening it leaves the player's pending supply as it is.
        UI_WindowBase::SetShown(Cell(), false);
        auto piece = chargeType == 0 ? BaseItemData::CreateBaseItem<BaseEquipmentData>(kWeaponTable, 2)
                                     : BaseItemData::CreateBaseItem<BaseEquipmentData>(kArmorTable, 3);
        // If the piece cannot be created, mEquipDataList stays empty and Buy returns false,
        // although pay_ is still set below.
        if (piece) {
            AddIcon(piece);
            mEquipDataList = {piece};
        }
        pay_ = Pay::Equipment;
        return;
    }
    if (chargeType == 1) {
        // This type shows and pays a fixed 99999 gold instead of the product's own reward list.
        mRewards = {ItemData::CreateGoldItem(99999)};
        ShowCell(mRewards.front());
        pay_ = Pay::Rewards;
        return;
    }
    engine::GameObject* cell = Cell();
    // The layout's cell now serves only as a template: it is hidden, and each reward gets a copy
    // beside it.
    UI_WindowBase::SetShown(cell, false);
    for (const auto& reward : mProduct->rewards) {
        if (!cell || !reward) continue;
        engine::GameObject* copy = engine::Object::Instantiate(cell, cell->transform()->parent());
        // The copy is made from the hidden template, so it has to be switched on itself.
        copy->SetActive(true);
        if (auto* icon = ScreenControls::Find<engine::Image>(copy->transform(), "Icon_Item")) {
            if (const auto* plane = dynamic_cast<const PlaneItemData*>(reward.get()))
                plane->GetGiftShowIcon(WidgetSupport::IntoImage(icon));
            else
                reward->GetIcon(WidgetSupport::IntoImage(icon));
        }
        if (auto* count = ScreenControls::Find<engine::Text>(copy->transform(), "Text_TMP_MaterialNum"))
            count->SetText(fmt::format("x{}", reward->mCount_()));
    }
    // Set whether or not cells could be drawn, so the payment does not depend on the layout.
    mRewards = mProduct->rewards;
    pay_ = Pay::Rewards;
}

void List_ItemSAComponent::InitWithData(const KAC& kac, int number) {
    UI_WindowBase::SetShown(Cell(), false);
    // The row keeps its own copy of the pack, so Buy does not need the caller's object to live on.
    mData = std::make_shared<KAC>(kac);
    // Here the index is the caller's number for the pack, not a charge type; Buy logs it only when
    // there is no pack data.
    mIndex_ = number;
    // Set before the product check, so a click on a pack without a product still reaches PayKAC
    // and gets its refusal.
    pay_ = Pay::Pack;
    mProduct = OfferPayment::ProductOfPayId(static_cast<int>(kac.payid()));
    if (!mProduct) return;
    ShowTitle(mProduct->name());
    if (auto* price = ScreenControls::Find<engine::Text>(transform(), "Text")) price->SetText(mProduct->price_real);
    // Zero amounts get no icon. The others appear in the order gold, diamonds, goods, equipment.
    if (kac.gold() != 0) AddIcon(ItemData::CreateGoldItem(static_cast<int>(kac.gold())));
    if (kac.diamond() != 0) AddIcon(ItemData::CreateDiamondItem(static_cast<int>(kac.diamond())));
    for (const auto& goods : BackEnd::ConvertFrom(kac.goods())) AddIcon(goods);
    for (const auto& piece : BackEnd::ConvertFrom(kac.equipments())) AddIcon(piece);
}

bool List_ItemSAComponent::Buy() {
    switch (pay_) {
        case Pay::None:
            return false;
        case Pay::Goods: {
            if (!mProduct || mRewards.empty()) return false;
            ClickRefusal::Refuse();
            PaymentItems payload = BackEnd::NewPaymentItems();
            GoodsItem* goods = payload.add_goods();
            goods->set_itemid(ItemTable::kItem * 10000);
            // Clamped before the cast because the field is unsigned: a count of -1 would otherwise
            // turn into 4294967295.
            goods->set_count(static_cast<std::uint32_t>(std::max(0, mRewards.front()->mCount_())));
            return OfferPayment::Pay(mProduct->payID, payload);
        }
        case Pay::Equipment: {
            if (!mProduct || mEquipDataList.empty()) return false;
            PaymentItems payload = BackEnd::NewPaymentItems();
            for (const EquipmentItem& e : BackEnd::ConvertFrom(mEquipDataList)) *payload.add_equipments() = e;
            return OfferPayment::Pay(mProduct->payID, payload);
        }
        case Pay::Rewards:
            // The product is tested first, so its pay id is not read from a null pointer and no
            // payload is built for nothing.
            return mProduct && OfferPayment::Pay(mProduct->payID, BackEnd::ConstructNewPaymentItems(mRewards));
        case Pay::Pack:
            engine::Log::Info("AllBilling " + (mData ? mData->ShortDebugString() : std::to_string(mIndex_)));
            // A pack whose pay id is no product is refused by the payment with a line.
            return mData && OfferPayment::PayKAC(*mData);
    }
    return false;
}

void List_ItemSAComponent::OnDestroy() {
    // These icons belong to the pool, so they are handed back instead of being destroyed along
    // with the row.
    for (auto& icon : mIcons)
        if (icon) WidgetSupport::ReturnToPool(icon.get());
    mIcons.clear();
}

ENGINE_REGISTER_TYPE(List_ItemSAComponent);

}  // namespace game
