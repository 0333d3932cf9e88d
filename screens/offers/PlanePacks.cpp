#include "screens/offers/PlanePacks.h"

#include "controller/GameManager.h"
#include "framework/sdk/AdvertisementHelper.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "platform/ui/LayoutRebuilder.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/OfferPayment.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_Manager.h"

namespace game {

namespace {

GameManager* GM() {
    return GameManager::IsInstantiated() ? GameManager::GetInstance() : nullptr;
}

engine::GameObject* Child(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void Show(engine::Transform* root, const char* path, bool shown) {
    if (engine::GameObject* o = Child(root, path)) o->SetActive(shown);
}

}  // namespace

bool BuyPlanePack(const ChargePointInfo* product) {
    if (!product || !OfferPayment::CanBuy()) return false;
    return OfferPayment::Pay(product->payID, BackEnd::ConstructNewPaymentItems(product->rewards));
}

template <class Holder>
void FighterPackWindow<Holder>::Init() {
    const FighterPackLook look = GetLook();
    engine::GameObject* cell = Child(this->transform(), std::string("Bg_Frame/Content/") + look.cell);
    mList_ = cell ? cell->transform()->parent() : nullptr;
    if (cell) cell->SetActive(false);
    const bool comeBack = mComeBackTag && look.comeBack >= 0;
    fightPackChargePoint = OfferPayment::ProductOfType(comeBack ? look.comeBack : look.normal);
    ScreenControls::SetShown(this->Text50, !look.isNew && !mComeBackTag);
    ScreenControls::SetShown(this->Text75, !look.isNew && mComeBackTag);
    ScreenControls::SetShown(this->TextNew, look.isNew);
    if (fightPackChargePoint) {
        const auto& rewards = fightPackChargePoint->rewards;
        GiftStrip::FillCopies(cell, nullptr, rewards, GiftItemCell::CountRule::OrdinaryAboveOne, true);
        if (this->Text_Desc_1) this->Text_Desc_1->SetText(GiftStrip::DescribeCounted(rewards, ","));
        if (this->Btn_Buy) this->Btn_Buy->onClick().AddListener([this] { BuyPlanePack(fightPackChargePoint.get()); });
        if (this->Btn_Close) this->Btn_Close->onClick().AddListener([this] { Leave(); });
        if (this->Panel) this->Panel->OnClick = [this](engine::PointerEventData&) { Leave(); };
        OfferPayment::ShowPrices(fightPackChargePoint.get(), this->Text_Price.get(), this->Text_Origin.get(), nullptr);
        if (comeBack && this->Text_Origin)
            if (const auto normal = OfferPayment::ProductOfType(look.normal)) {
                this->Text_Origin->SetText(normal->price_origin);
                this->Text_Origin->gameObject()->SetActive(true);
            }
        if (this->PriceGroup) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(this->PriceGroup.get());
    }
    if (BackKeyControl* back = BackKeyControl::GetInstance())
        back->registUIWindow(this->gameObject(), [this] { Leave(); });
}

template <class Holder>
void FighterPackWindow<Holder>::Leave() {
    if (GameManager* gm = GM()) gm->IsClickResponse = false;
    this->Close(true);
    if (GetLook().interstitial) AdvertisementHelper::ShowInterPanelClose();
}

template <class Holder>
void FighterPackWindow<Holder>::OnDestroy() {
    if (BackKeyControl* back = BackKeyControl::GetInstance()) back->removeUIWindow(this->gameObject());
    Holder::OnDestroy();
}

template class FighterPackWindow<UI_OfferGift_FighterPack_Generated>;
template class FighterPackWindow<UI_OfferGift_FighterPack_Dark_Generated>;
template class FighterPackWindow<UI_OfferGift_FighterPack_Light_Generated>;

void PlanePackSAComponent::Start() {
    if (!mChargeInfo) return;
    GameManager* gm = GM();
    const int type =
        gm && gm->GetRunningData() ? gm->GetRunningData()->GetChargeInfoTypeFromPayId(mChargeInfo->payID) : -1;
    engine::Transform* root = transform();
    Show(root, "Img_FightShow_Grey", type == 34);
    Show(root, "Img_FightShow_Dark", type == 38);
    Show(root, "Img_FightShow_Light", type == 82);
    Show(root, "Bg_PlanePack2", type == 38);
    Show(root, "Bg_PlanePack3", type == 82);
    Show(root, "Content/PlanePack_ItemSAComponent/Bg_PackItem2", type == 38);
    Show(root, "Content/PlanePack_ItemSAComponent/Bg_PackItem3", type == 82);
    Show(root, "Img_PlanePack_Offer_1", type != 82);
    Show(root, "Img_PlanePack_Offer_New", type == 82);
    if (auto* title = ScreenControls::Find<engine::Text>(root, "Text_Title")) title->SetText(mChargeInfo->name());
    ShowPrices();
    const auto& rewards = mChargeInfo->rewards;
    GiftStrip::FillCopies(Child(root, "Content/PlanePack_ItemSAComponent"), nullptr, rewards,
                          GiftItemCell::CountRule::OrdinaryAboveOne, true);
    mDescription = GiftStrip::DescribeCounted(rewards, ", ");
    if (auto* desc = ScreenControls::Find<engine::Text>(root, "Text_PlanePack_Desc")) desc->SetText(mDescription);
    if (auto* buy = ScreenControls::Find<engine::Button>(root, "Bg_PlanePack"))
        buy->onClick().AddListener([this] { BuyPlanePack(mChargeInfo.get()); });
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { ShowPrices(); }, "NimboSdk_RefreshChargePriceInfo");
}

void PlanePackSAComponent::ShowPrices() {
    engine::Transform* root = transform();
    engine::Transform* group = root->Find("PriceGroup");
    OfferPayment::ShowPrices(mChargeInfo.get(), ScreenControls::Find<engine::Text>(root, "PriceGroup/Text_Price"),
                             ScreenControls::Find<engine::Text>(root, "PriceGroup/Text_Origin"),
                             group ? dynamic_cast<engine::RectTransform*>(group) : nullptr);
}

void PlanePackSAComponent::OnDestroy() {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->UnRegisterRefreshEvent(gameObject());
}

ENGINE_REGISTER_TYPE(UI_OfferGift_FighterPack);
ENGINE_REGISTER_TYPE(UI_OfferGift_FighterPack_Dark);
ENGINE_REGISTER_TYPE(UI_OfferGift_FighterPack_Light);
ENGINE_REGISTER_TYPE(PlanePackSAComponent);

}  // namespace game
