/*
 * Sells a pack of upgrade material matched to a piece of equipment. InitData stores the kind and
 * level of the piece and must run before Init, which derives the product from the level and the
 * material from the kind. The buy button sends that material and count as the goods. A payment of
 * one of the four pack kinds clears the stored supply and closes the window.
 */
#include "screens/offers/UI_OfferGift_UpgradeMaterial_Equip.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/localisation/Localizer.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/ItemEnums.h"
#include "model/items/PlayerPlaneData.h"
#include "model/links/EquipmentView.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "persistence/config/GiftPacks.h"
#include "platform/engine/Log.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/CurrencyPacks.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/WireOfferWindow.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <array>

namespace game {

// Upper bounds are inclusive: level 30 gives 50, level 31 gives 51, level 50 gives 52, and
// anything from 51 up gives 53.
int UI_OfferGift_UpgradeMaterial_Equip::KindOfLevel(int level) {
    if (level <= 30) return 50;
    if (level <= 40) return 51;
    if (level <= 50) return 52;
    return 53;
}

int UI_OfferGift_UpgradeMaterial_Equip::MaterialRowOf(int type) {
    // A table is needed because the fifth kind breaks the run: kinds 1 to 4 map to rows 0 to 3,
    // but kind 5 maps to row 19.
    static constexpr std::array<int, 5> kRows{0, 1, 2, 3, 19};
    return type >= 1 && type <= 5 ? kRows[static_cast<std::size_t>(type - 1)] : -1;
}

void UI_OfferGift_UpgradeMaterial_Equip::InitData(int type, int level, bool isEquipPage) {
    mType = type;
    mLevel = level;
    mIsPopWithEquipPage_ = isEquipPage;
}

void UI_OfferGift_UpgradeMaterial_Equip::Init() {
    WireOfferWindow(Btn_Close.get(), nullptr, [this] { Leave(); });
    RegisterBackKey([this] { Leave(); });
    ListenForPaymentPayloads();
    const int kind = KindOfLevel(mLevel);
    mChargeInfo = OfferPayment::ProductOfType(kind);
    if (mChargeInfo) {
        OfferPayment::ShowPrices(mChargeInfo.get(), Text_Price.get(), Text_Origin.get(), PriceGroup.get());
        // The count comes from the product's first reward and has to be known before the material
        // item below is created and given it. Without a reward it stays 0.
        if (!mChargeInfo->rewards.empty() && mChargeInfo->rewards.front()) {
            mMtCount = mChargeInfo->rewards.front()->mCount_();
            if (Text_MaterialCount) Text_MaterialCount->SetText(fmt::format("x{}", mMtCount));
        }
    }
    if (const int row = MaterialRowOf(mType); row >= 0) {
        mMtData = BaseItemData::CreateBaseItem<ItemData>(ItemTable::kItem, row);
        if (mMtData) {
            mMtData->SetmCount_(mMtCount);
            if (Img_MaterialIcon) mMtData->GetIcon(WidgetSupport::IntoImage(Img_MaterialIcon.get()));
        }
    }
    // At most one of these is visible; a kind outside 1 to 5 hides them all.
    UI_WindowBase::SetShown(Material_Weapon, mType == 1);
    UI_WindowBase::SetShown(Material_Armor, mType == 2);
    UI_WindowBase::SetShown(Material_Chip, mType == 3);
    UI_WindowBase::SetShown(Material_Wingman, mType == 4);
    UI_WindowBase::SetShown(Material_Skill, mType == 5);
    // Subtracting 49 numbers the packs from 1 to 4, so kind 52 is tracked as blocksupply3_show.
    // Only openings from the equipment page are counted.
    if (mIsPopWithEquipPage_) NimboSdk::Instance().TrackEvent(fmt::format("blocksupply{}_show", kind - 49), "");
    if (Btn_Buy)
        Btn_Buy->onClick().AddListener([this] {
            // Both are looked up in Init and either may be missing, for example the material for
            // an unknown kind; no payment is started then.
            if (!mChargeInfo || !mMtData) return;
            PaymentItems payload = BackEnd::NewPaymentItems();
            GoodsItem* goods = payload.add_goods();
            // An item id is the table number times 10000 plus the index in that table: index 19 in
            // table 11 gives 110019.
            goods->set_itemid(static_cast<std::uint32_t>(ItemTable::kItem * 10000 + mMtData->mDataIndex_));
            // Clamped before the unsigned cast, where -1 would otherwise become 4294967295.
            goods->set_count(static_cast<std::uint32_t>(std::max(0, mMtCount)));
            OfferPayment::Pay(mChargeInfo->payID, payload);
        });
}

void UI_OfferGift_UpgradeMaterial_Equip::OnPaymentPayload(const std::string& argument) {
    const int kind = OfferPayment::ChargeTypeOf(argument);
    // Accepts the full range KindOfLevel can return, not only the kind on show here.
    if (kind < 50 || kind > 53) return;
    if (GameManager* gm = LiveGameManager()) {
        // Level and type describe one pending supply, so they are cleared together before the
        // save.
        gm->mEquipMTSupplyLv_ = 0;
        gm->mEquipMTSupplyType_ = 0;
        gm->SaveSupplyInfo(gm->mArchiveData_.get(), true);
    }
    Leave();
}

void UI_OfferGift_UpgradeMaterial_Equip::Leave() {
    CloseRefusingClicks();
}

ENGINE_REGISTER_TYPE(UI_OfferGift_UpgradeMaterial_Equip);

}  // namespace game
