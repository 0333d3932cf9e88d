/*
 * Runs three supply offers: gold or equipment the player needs, equipment upgrade material, and
 * plane upgrade material. Each finds its product by charge kind, shows its prices and builds a
 * payment payload when the buy button is clicked. The first two recognise their own kinds in the
 * payment result, clear the matching supply state in GameManager where there is one, save it and
 * close. Equipment icons come from a pool and must be returned to it before the window goes away.
 */
#include "screens/offers/SupplyOffers.h"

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
#include "ui/BackKeyControl.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <array>

namespace game {

namespace {

// Charge kinds. The same values look up the product and recognise its payment result, so both uses
// must stay in step.
constexpr int kSupplyEquipBlue = 0;
constexpr int kSupplyGold = 1;
constexpr int kSupplyEquipPurple = 24;

// Borrowed pointers to the controls that the supply panels share by child name. The buy and close
// buttons are tested for null before they are wired.
struct PanelControls {
    engine::Button* buy = nullptr;
    engine::Button* close = nullptr;
    engine::Text* price = nullptr;
    engine::Text* origin = nullptr;
    engine::RectTransform* group = nullptr;
};

PanelControls ControlsOf(engine::Transform* panel) {
    PanelControls c;
    c.buy = ScreenControls::Find<engine::Button>(panel, "Btn_Buy");
    c.close = ScreenControls::Find<engine::Button>(panel, "Btn_Close");
    c.price = ScreenControls::Find<engine::Text>(panel, "PriceGroup/Text_Price");
    c.origin = ScreenControls::Find<engine::Text>(panel, "PriceGroup/Text_Origin");
    c.group = ScreenControls::Find<engine::RectTransform>(panel, "PriceGroup");
    return c;
}

void RegisterResult(engine::GameObject* owner, std::function<void(const std::string&)> handler) {
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(owner, std::move(handler), "PaymentResultWithPayload");
}

}  // namespace

// Returns null, and records nothing, when there is no piece or the pool gives no icon. Otherwise
// the icon stays on loan in icons_ until Return, and the caller must not store it back itself.
ItemEquip* PooledEquipIcons::Add(const std::shared_ptr<BaseEquipmentData>& piece, engine::Transform* list,
                                 bool withDescription, bool clickable) {
    if (!piece) return nullptr;
    ItemEquip* icon = ItemEquip::CreateItemEquipFromPool(std::make_shared<EquipmentView>(piece));
    if (!icon) return nullptr;
    if (list) icon->transform()->SetParent(list, false);
    icon->SetClickEnable(clickable);
    if (withDescription) icon->SetShowDescribtion();
    icons_.emplace_back(icon);
    return icon;
}

// Clearing the list makes a second call harmless, which matters because both ExitWindow and
// OnDestroy call it.
void PooledEquipIcons::Return() {
    for (auto& icon : icons_)
        if (icon) icon->PoolStore();
    icons_.clear();
}

// ---- UI_OfferGift_YouNeed ----

int UI_OfferGift_YouNeed::RoundGold(int amount) {
    // Rounds to the nearest thousand with halves going up, but lifts a result of 0 to 1000. So
    // 1499 gives 1000, 1500 gives 2000, and 400 first gives 0 and then 1000.
    const int rest = amount % 1000;
    const int base = amount - rest;
    const int rounded = rest >= 500 ? base + 1000 : base;
    return rounded == 0 ? 1000 : rounded;
}

// Shows the given panel, hides the other two and loads the product for the kind. Returns the
// panel's transform, or null for a missing panel; the product and the window's events are set up
// even then.
engine::Transform* UI_OfferGift_YouNeed::ShowPanel(engine::GameObject* panel, int kind) {
    for (engine::GameObject* p :
         {YouNeed_CoinSAComponent.get(), YouNeed_RareEquipSAComponent.get(), YouNeed_EpicEquipSAComponent.get()})
        if (p) p->SetActive(p == panel);
    mChargeInfo = OfferPayment::ProductOfType(kind);
    // Back key and payment handler belong to the whole window, not to one panel, so they are
    // registered once however many panels are shown.
    if (!wired_) {
        wired_ = true;
        RegisterBackKey([this] { ExitWindow(); });
        RegisterResult(gameObject(), [this](const std::string& argument) { OnPaymentResult(argument); });
    }
    if (!panel) return nullptr;
    engine::Transform* root = panel->transform();
    const PanelControls c = ControlsOf(root);
    OfferPayment::ShowPrices(mChargeInfo.get(), c.price, c.origin, c.group);
    return root;
}

void UI_OfferGift_YouNeed::ShowGoldSupply() {
    engine::Transform* panel = ShowPanel(YouNeed_CoinSAComponent.get(), kSupplyGold);
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    int amount = supplyGoldCount;
    // The configured amount is used only when the sell list has exactly three entries; otherwise
    // the count already in supplyGoldCount stands.
    if (model && model->mGoldSellDataList_.size() == 3) amount = CurrencyPacks::GoldCount(2);
    // The rounded amount is stored back, so the label and the payload in BuyGold carry the same
    // number: 2600 shows x3000 and asks for 3000.
    supplyGoldCount = RoundGold(amount);
    if (auto* label = ScreenControls::Find<engine::Text>(panel, "Text_GoldCount"))
        label->SetText(fmt::format("x{}", supplyGoldCount));
    const PanelControls c = ControlsOf(panel);
    if (c.buy) c.buy->onClick().AddListener([this] { BuyGold(); });
    if (c.close) c.close->onClick().AddListener([this] { Remove(); });
}

void UI_OfferGift_YouNeed::ShowBlueEquipSupply() {
    engine::Transform* panel = ShowPanel(YouNeed_RareEquipSAComponent.get(), kSupplyEquipBlue);
    FillEquipment(panel, 2, "SupplyEquips-Data-Err!");
}

void UI_OfferGift_YouNeed::ShowPurpleEquipSupply() {
    engine::Transform* panel = ShowPanel(YouNeed_EpicEquipSAComponent.get(), kSupplyEquipPurple);
    FillEquipment(panel, 1, "SupplyEquips-Data2-Err!");
    // Needs FillEquipment to have run, since the tip names the first piece it created. With no
    // piece the label keeps its text.
    if (auto* tip = ScreenControls::Find<engine::Text>(panel, "Text_Tip"); tip && !mEquipDataList.empty()) {
        tip->SetText(ScreenControls::FormatText(Localizer::Get(WidgetSupport::LabelFormat(tip)),
                                                mEquipDataList.front()->mName_()));
    }
}

// Creates the pieces listed in mSupplyEquipments_, as pairs of table and row, and adds an icon for
// each. The pieces kept in mEquipDataList are later what BuyEquipment puts in the payload.
void UI_OfferGift_YouNeed::FillEquipment(engine::Transform* panel, std::size_t expected, const char* errorLine) {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    const auto& pairs = gm->mSupplyEquipments_;
    // A wrong count is logged but does not stop the offer. With 2 expected, 3 pairs show the first
    // 2, and 1 pair shows just that one.
    if (pairs.size() != expected) engine::Log::Error(errorLine);
    const std::size_t used = std::min(pairs.size(), expected);
    engine::Transform* list = panel ? panel->Find("List") : nullptr;
    for (std::size_t i = 0; i < used; ++i) {
        auto piece = BaseItemData::CreateBaseItem<BaseEquipmentData>(pairs[i].first, pairs[i].second);
        if (!piece) {
            engine::Log::Warningf("SupplyEquips: table {} row {} makes no equipment", pairs[i].first, pairs[i].second);
            // A pair that makes no equipment gets neither an icon nor a payload entry, so the
            // player is not charged for a piece that was never shown.
            continue;
        }
        // The icon is added first because the next line moves piece away and leaves it null.
        mEquipItemList.Add(piece, list, false, false);
        mEquipDataList.push_back(std::move(piece));
    }
    const PanelControls c = ControlsOf(panel);
    if (c.buy) c.buy->onClick().AddListener([this] { BuyEquipment(); });
    if (c.close) c.close->onClick().AddListener([this] { ExitWindow(); });
}

void UI_OfferGift_YouNeed::BuyGold() {
    // The count must be positive before the cast below, as a negative int would wrap to a huge
    // unsigned amount.
    if (supplyGoldCount <= 0 || !mChargeInfo) return;
    PaymentItems payload = BackEnd::NewPaymentItems();
    payload.set_gold(static_cast<std::uint32_t>(supplyGoldCount));
    OfferPayment::Pay(mChargeInfo->payID, payload);
}

void UI_OfferGift_YouNeed::BuyEquipment() {
    // An empty list is refused, so a payment never starts with no equipment in it.
    if (mEquipDataList.empty() || !mChargeInfo) return;
    PaymentItems payload = BackEnd::NewPaymentItems();
    for (const EquipmentItem& e : BackEnd::ConvertFrom(mEquipDataList)) *payload.add_equipments() = e;
    OfferPayment::Pay(mChargeInfo->payID, payload);
}

// Equipment kinds 0 and 24 clear the pending supply and save before closing, so the same offer is
// no longer pending. Gold has no such state here and just closes; other kinds leave the window
// open.
void UI_OfferGift_YouNeed::OnPaymentResult(const std::string& argument) {
    const int kind = OfferPayment::ChargeTypeOf(argument);
    if (kind == kSupplyEquipBlue || kind == kSupplyEquipPurple) {
        if (GameManager* gm = LiveGameManager()) {
            gm->mEquipSupplyType_ = 0;
            gm->mSupplyEquipments_.clear();
            gm->SaveSupplyInfo(gm->mArchiveData_.get(), true);
        }
        ExitWindow();
    } else if (kind == kSupplyGold) {
        ExitWindow();
    }
}

// Clicks are refused first, so no button can act while the icons go back to the pool and the
// window closes.
void UI_OfferGift_YouNeed::ExitWindow() {
    RefuseClicksUntilDestroyed();
    mEquipItemList.Return();
    Close(true);
}

// Used by the gold panel's close button. It does not return icons itself; OnDestroy does that for
// this way out.
void UI_OfferGift_YouNeed::Remove() {
    CloseRefusingClicks();
}

// Catches icons still on loan when the window is destroyed without ExitWindow, and does so before
// the generated base tears down.
void UI_OfferGift_YouNeed::OnDestroy() {
    mEquipItemList.Return();
    UI_OfferGift_YouNeed_Generated::OnDestroy();
}

// ---- UI_OfferGift_UpgradeMaterial_Equip ----

int UI_OfferGift_UpgradeMaterial_Equip::KindOfLevel(int level) {
    // Upper bounds are inclusive: level 30 gives kind 50, 31 gives 51, 50 gives 52, and 51 or more
    // gives 53.
    if (level <= 30) return 50;
    if (level <= 40) return 51;
    if (level <= 50) return 52;
    return 53;
}

int UI_OfferGift_UpgradeMaterial_Equip::MaterialRowOf(int type) {
    // Types count from 1 and the array from 0, so type 4 reads row 3. Type 5 breaks the run with
    // row 19, and a type outside 1 to 5 gives -1, which Init takes as no material.
    static constexpr std::array<int, 5> kRows{0, 1, 2, 3, 19};
    return type >= 1 && type <= 5 ? kRows[static_cast<std::size_t>(type - 1)] : -1;
}

// Must be called before Init, which derives the product, the material and the tracking event from
// these values.
void UI_OfferGift_UpgradeMaterial_Equip::InitData(int type, int level, bool isEquipPage) {
    mType = type;
    mLevel = level;
    mIsPopWithEquipPage_ = isEquipPage;
}

void UI_OfferGift_UpgradeMaterial_Equip::Init() {
    WireOfferWindow(
        *gameObject(), Btn_Close.get(), nullptr, [this] { Leave(); },
        [this](const std::string& argument) { OnPaymentResult(argument); });
    const int kind = KindOfLevel(mLevel);
    mChargeInfo = OfferPayment::ProductOfType(kind);
    if (mChargeInfo) {
        OfferPayment::ShowPrices(mChargeInfo.get(), Text_Price.get(), Text_Origin.get(), PriceGroup.get());
        // The amount comes from the product's first reward, so the number shown is the number
        // sold. Without one, mMtCount keeps its earlier value.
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
    // At most one of the five material pictures is shown; a type outside 1 to 5 hides them all.
    ScreenControls::SetShown(Material_Weapon, mType == 1);
    ScreenControls::SetShown(Material_Armor, mType == 2);
    ScreenControls::SetShown(Material_Chip, mType == 3);
    ScreenControls::SetShown(Material_Wingman, mType == 4);
    ScreenControls::SetShown(Material_Skill, mType == 5);
    // Subtracting 49 turns kinds 50 to 53 into steps 1 to 4: level 35 gives kind 51 and the event
    // blocksupply2_show.
    if (mIsPopWithEquipPage_) NimboSdk::Instance().TrackEvent(fmt::format("blocksupply{}_show", kind - 49), "");
    if (Btn_Buy)
        Btn_Buy->onClick().AddListener([this] {
            // Both are needed: the product gives the pay id and the material gives the item id. If
            // either is missing, the click does nothing.
            if (!mChargeInfo || !mMtData) return;
            PaymentItems payload = BackEnd::NewPaymentItems();
            GoodsItem* goods = payload.add_goods();
            // The item id joins table and row as table times 10000 plus row, so a data index of 19
            // makes an id ending in 0019.
            goods->set_itemid(static_cast<std::uint32_t>(ItemTable::kItem * 10000 + mMtData->mDataIndex_));
            // Raising a negative count to 0 keeps the unsigned cast from wrapping.
            goods->set_count(static_cast<std::uint32_t>(std::max(0, mMtCount)));
            OfferPayment::Pay(mChargeInfo->payID, payload);
        });
}

void UI_OfferGift_UpgradeMaterial_Equip::OnPaymentResult(const std::string& argument) {
    const int kind = OfferPayment::ChargeTypeOf(argument);
    // These are the four kinds KindOfLevel can return, so a new level band has to be added in both
    // places.
    if (kind < 50 || kind > 53) return;
    if (GameManager* gm = LiveGameManager()) {
        gm->mEquipMTSupplyLv_ = 0;
        gm->mEquipMTSupplyType_ = 0;
        gm->SaveSupplyInfo(gm->mArchiveData_.get(), true);
    }
    Leave();
}

void UI_OfferGift_UpgradeMaterial_Equip::Leave() {
    if (GameManager* gm = LiveGameManager()) gm->IsClickResponse = false;
    Close(true);
}

void UI_OfferGift_UpgradeMaterial_Equip::OnDestroy() {
    if (BackKeyControl::IsInstantiated()) BackKeyControl::GetInstance()->removeUIWindow(gameObject());
    UI_OfferGift_UpgradeMaterial_Equip_Generated::OnDestroy();
}

// ---- UI_OfferGift_UpgradeMaterial_Plane ----

void UI_OfferGift_UpgradeMaterial_Plane::InitData(const std::shared_ptr<PlayerPlaneData>& plane, int giftType) {
    // Shares ownership of the plane, so it stays alive while the window is open. Init reads both
    // values and must run afterwards.
    mPlaneData_ = plane;
    mGt_ = giftType;
}

void UI_OfferGift_UpgradeMaterial_Plane::Init() {
    WireOfferWindow(*gameObject(), Btn_Close.get(), nullptr, [this] { Leave(); }, {});
    if (Btn_Buy)
        Btn_Buy->onClick().AddListener([this] {
            // mChargeInfo_ is read at click time, which is why the button can be wired before the
            // product is looked up further down.
            if (mChargeInfo_)
                OfferPayment::Pay(mChargeInfo_->payID, BackEnd::ConstructNewPaymentItems(mChargeInfo_->rewards));
        });
    // The close button is already wired at this point, so a window without a plane can still be
    // left.
    if (!mPlaneData_) return;
    const int level = mPlaneData_->mLv_();
    for (const PlaneExtraAB& ability : mPlaneData_->mABList_) {
        // Skips abilities the plane already has and shows the first one left in list order. At
        // level 10, abilities for levels 5 and 10 are passed over and one for 15 is shown.
        if (ability.mActiveLv_ <= level) continue;
        if (Text_status) Text_status->SetText(ScreenControls::FormatOne(ability.mDescription_(), ability.mABValue_));
        if (Text_UnlockLevel)
            Text_UnlockLevel->SetText(ScreenControls::FormatOne(
                Localizer::Get(WidgetSupport::LabelFormat(Text_UnlockLevel.get())), ability.mActiveLv_));
        ScreenControls::SetShown(Bg_Type, ability.mEffectAllTag_);
        break;
    }
    if (mGt_ >= 0 && mGt_ <= 5) {
        // Gift types 0 to 5 map to charge kinds 54 to 59, so type 2 sells kind 56. Types 4 and 5
        // also hide the status block filled above.
        mChargeInfo_ = OfferPayment::ProductOfType(54 + mGt_);
        if (mGt_ >= 4) ScreenControls::SetShown(Bg_Status, false);
    }
    // Prices are drawn only for a product that has rewards, while the material count also needs a
    // non-null first reward.
    if (mChargeInfo_ && !mChargeInfo_->rewards.empty()) {
        if (Text_MaterialCount && mChargeInfo_->rewards.front())
            Text_MaterialCount->SetText(fmt::format("x{}", mChargeInfo_->rewards.front()->mCount_()));
        OfferPayment::ShowPrices(mChargeInfo_.get(), Text_Price.get(), Text_Origin.get(), PriceGroup.get());
    }
}

void UI_OfferGift_UpgradeMaterial_Plane::Leave() {
    if (GameManager* gm = LiveGameManager()) gm->IsClickResponse = false;
    Close(true);
}

// Takes the window off the back key handling before the generated base tears down, so a later back
// press does not reach a destroyed window.
void UI_OfferGift_UpgradeMaterial_Plane::OnDestroy() {
    if (BackKeyControl::IsInstantiated()) BackKeyControl::GetInstance()->removeUIWindow(gameObject());
    UI_OfferGift_UpgradeMaterial_Plane_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_OfferGift_YouNeed);
ENGINE_REGISTER_TYPE(UI_OfferGift_UpgradeMaterial_Equip);
ENGINE_REGISTER_TYPE(UI_OfferGift_UpgradeMaterial_Plane);

}  // namespace game
