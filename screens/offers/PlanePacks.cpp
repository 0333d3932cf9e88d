/*
 * Runs the windows that sell plane packs: one for a single pack, one for a carousel of the packs
 * still to be had, and the shop page's entry. Each finds its product by kind or is handed it,
 * shows rewards and prices, and pays through BuyPlanePack. In the carousel, InitFighterPacks fills
 * mChargeInfos in step with the cells, and mIndex picks from it for display and for buying. The
 * windows' close controls lead to Leave.
 */
#include "screens/offers/PlanePacks.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/AdvertisementHelper.h"
#include "model/GameRunningData.h"
#include "model/items/PlaneType.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "platform/ui/LayoutRebuilder.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/GiftItemCell.h"
#include "screens/offers/GiftStrip.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/WireOfferWindow.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/ScrollRectScaleCenter.h"

#include <algorithm>

namespace game {

namespace {

engine::GameObject* Child(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void Show(engine::Transform* root, const char* path, bool shown) {
    if (engine::GameObject* o = Child(root, path)) o->SetActive(shown);
}

}  // namespace

// Refuses during another purchase, then builds the payload from the product's own rewards, so what
// is paid for is what the window listed.
bool BuyPlanePack(const ChargePointInfo* product) {
    if (!product || !OfferPayment::CanBuy()) return false;
    return OfferPayment::Pay(product->payID, BackEnd::ConstructNewPaymentItems(product->rewards));
}

// One body serves several windows, and GetLook supplies what differs: the cell name, the product
// kinds and the flags. Names from Holder need this-> because it is a dependent base, and plain
// names are not looked up in it.
template <class Holder>
void FighterPackWindow<Holder>::Init() {
    const FighterPackLook look = GetLook();
    engine::GameObject* cell = Child(this->transform(), std::string("Bg_Frame/Content/") + look.cell);
    mList_ = cell ? cell->transform()->parent() : nullptr;
    if (cell) cell->SetActive(false);
    // A negative look.comeBack means the look has no come-back product, so even a tagged window
    // sells the normal one; 0 would count as a kind.
    const bool comeBack = mComeBackTag && look.comeBack >= 0;
    fightPackChargePoint = OfferPayment::ProductOfType(comeBack ? look.comeBack : look.normal);
    // Exactly one of the three labels is on: TextNew for a new look, otherwise Text75 with the tag
    // and Text50 without it.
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
        // No group is passed because the come-back step below may still change the texts; the
        // group is laid out once after it.
        OfferPayment::ShowPrices(fightPackChargePoint.get(), this->Text_Price.get(), this->Text_Origin.get(), nullptr);
        // A come-back offer is struck against the normal product's original price. The label is
        // switched on again because ShowPrices hides it when the come-back product has no original
        // price of its own.
        if (comeBack && this->Text_Origin)
            if (const auto normal = OfferPayment::ProductOfType(look.normal)) {
                this->Text_Origin->SetText(normal->price_origin);
                this->Text_Origin->gameObject()->SetActive(true);
            }
        if (this->PriceGroup) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(this->PriceGroup.get());
    }
    // Registered outside the product check, so the back key can leave the window even when no
    // product was found.
    if (BackKeyControl* back = BackKeyControl::GetInstance())
        back->registUIWindow(this->gameObject(), [this] { Leave(); });
}

template <class Holder>
void FighterPackWindow<Holder>::Leave() {
    if (GameManager* gm = LiveGameManager()) gm->IsClickResponse = false;
    this->Close(true);
    if (GetLook().interstitial) AdvertisementHelper::ShowInterPanelClose();
}

template <class Holder>
void FighterPackWindow<Holder>::OnDestroy() {
    // The window must be removed because its callback captures this. IsInstantiated is asked
    // first, so that closing down does not fetch a back key control that no longer exists.
    if (BackKeyControl::IsInstantiated()) BackKeyControl::GetInstance()->removeUIWindow(this->gameObject());
    Holder::OnDestroy();
}

// The member bodies live in this source file, so each holder needs its explicit instantiation
// here; a window over a new holder would not link without one.
template class FighterPackWindow<UI_OfferGift_FighterPack_Generated>;
template class FighterPackWindow<UI_OfferGift_FighterPack_Dark_Generated>;
template class FighterPackWindow<UI_OfferGift_FighterPack_Light_Generated>;

void UI_OfferGift_FighterPack_All::Init() {
    WireOfferWindow(
        *gameObject(), Btn_Close.get(), Panel.get(), [this] { Leave(); },
        [this](const std::string& argument) { OnPaymentResult(argument); });
    // mIndex is read at the click, so this one listener buys whichever pack is selected then.
    if (Btn_Buy)
        Btn_Buy->onClick().AddListener([this] {
            if (mIndex >= 0 && mIndex < static_cast<int>(mChargeInfos.size()))
                BuyPlanePack(mChargeInfos[static_cast<std::size_t>(mIndex)].get());
        });
    // Same order as kPacks in InitFighterPacks (Light, Dark, Grey), which pairs pictures and kinds
    // by position. It must be set before that call, which gives up unless it finds three pictures.
    mFighterImgs = {Img_Fighter_Light, Img_Fighter_Dark, Img_Fighter_Grey};
    InitFighterPacks();
    auto* center = FighterPack_ScrollView ? FighterPack_ScrollView->GetComponent<ScrollRectScaleCenter>() : nullptr;
    if (center) {
        center->SetOnIndexChanged([this](int, int newIndex) { OnIndexChanged(newIndex); });
        // The arrows stop at the ends: with 3 cells, index 0 has no left step and index 2 no right
        // one, as 3 < 3 fails.
        if (Btn_Left)
            Btn_Left->onClick().AddListener([center] {
                if (center->CurIndex() - 1 >= 0) center->ScrollToIndex(center->CurIndex() - 1);
            });
        if (Btn_Right)
            Btn_Right->onClick().AddListener([center] {
                if (center->CurIndex() + 1 < center->CellCount()) center->ScrollToIndex(center->CurIndex() + 1);
            });
    }
    // The pictures cannot be dragged before the carousel has settled.
    if (FighterPack_ScrollView) FighterPack_ScrollView->SetEnabled(false);
    StartCoroutine(EnableScrollLater());
    if (AllFighterPackPopup_ItemSAComponent) AllFighterPackPopup_ItemSAComponent->SetActive(false);
}

void UI_OfferGift_FighterPack_All::InitFighterPacks() {
    if (mFighterImgs.size() != 3 || std::any_of(mFighterImgs.begin(), mFighterImgs.end(), [](auto& i) { return !i; }))
        return;
    struct Pack {
        int kind;
        PlaneType plane;
    };
    static constexpr Pack kPacks[] = {
        {82, PlaneType::PlaneLightWing}, {38, PlaneType::PlaneDarkblade}, {34, PlaneType::PlaneGrey}};
    GameManager* gm = LiveGameManager();
    auto* center = FighterPack_ScrollView ? FighterPack_ScrollView->GetComponent<ScrollRectScaleCenter>() : nullptr;
    for (std::size_t i = 0; i < 3; ++i) {
        engine::GameObject* picture = mFighterImgs[i]->gameObject();
        const auto product = OfferPayment::ProductOfType(kPacks[i].kind);
        // A pack is left out when it has no product or its plane is already owned; without a game
        // manager, ownership is not checked.
        if (!product || (gm && gm->IsPlaneGot(static_cast<int>(kPacks[i].plane)))) {
            picture->SetActive(false);
            continue;
        }
        // Product and cell are added together, so a carousel index is also an index into
        // mChargeInfos. If the Dark plane is owned, the list holds kinds 82 and 34, and index 1
        // means Grey. With a cellWidth of 400 the strip is then 800 wide.
        mChargeInfos.push_back(product);
        if (FighterPackContent) picture->transform()->SetParent(FighterPackContent.get(), false);
        if (center) center->AddCell(picture);
    }
    // The strip is as wide as its cells, so the carousel can move it to every one.
    if (center && FighterPackContent)
        FighterPackContent->SetSizeDelta(engine::Vector2(center->cellWidth * static_cast<float>(mChargeInfos.size()),
                                                         FighterPackContent->sizeDelta().y));
}

void UI_OfferGift_FighterPack_All::OnIndexChanged(int newIndex) {
    mIndex = newIndex;
    RefreshRewardsAndPrice();
    const int count = static_cast<int>(mChargeInfos.size());
    // A single pack shows no arrows; with three, index 0 shows only the right one and index 2 only
    // the left.
    ScreenControls::SetShown(Btn_Left, count > 1 && newIndex != 0);
    ScreenControls::SetShown(Btn_Right, count > 1 && newIndex != count - 1);
}

// Reward cells are reused between packs. Going from a pack of 5 rewards to one of 3 refills cells
// 0 to 2 and hides 3 and 4; going back switches them on again. An index outside the list leaves
// the display as it was.
void UI_OfferGift_FighterPack_All::RefreshRewardsAndPrice() {
    if (mIndex < 0 || mIndex >= static_cast<int>(mChargeInfos.size())) return;
    const ChargePointInfo& product = *mChargeInfos[static_cast<std::size_t>(mIndex)];
    engine::GameObject* cellTemplate = AllFighterPackPopup_ItemSAComponent.get();
    for (std::size_t i = 0; i < product.rewards.size() && cellTemplate; ++i) {
        if (i >= mItems.size()) {
            engine::GameObject* cell = engine::Object::Instantiate(cellTemplate, cellTemplate->transform()->parent());
            cell->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
            mItems.push_back(GiftItemCell::On(*cell));
        }
        mItems[i]->gameObject()->SetActive(true);
        mItems[i]->InitWithItemData(product.rewards[i], GiftItemCell::CountRule::OrdinaryAboveOne, true);
    }
    for (std::size_t i = product.rewards.size(); i < mItems.size(); ++i) mItems[i]->gameObject()->SetActive(false);
    if (Text_Desc_1) Text_Desc_1->SetText(GiftStrip::DescribeCounted(product.rewards, ","));
    if (Text_OriginalPrice) Text_OriginalPrice->SetText(product.price_origin);
    if (Price) Price->SetText(product.price_real);
}

void UI_OfferGift_FighterPack_All::OnPaymentResult(const std::string& argument) {
    const int kind = OfferPayment::ChargeTypeOf(argument);
    // A result for one of the three packs closes the window, whichever is on display; other kinds,
    // and -1 for no product, are ignored.
    if (kind != 34 && kind != 38 && kind != 82) return;
    GameManager* gm = LiveGameManager();
    if (gm && mIsPopByLevelFail_) {
        gm->mPopUICycleIndex_ = 0;
        gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
    }
    Leave();
}

void UI_OfferGift_FighterPack_All::Leave() {
    if (GameManager* gm = LiveGameManager()) gm->IsClickResponse = false;
    Close(true);
}

engine::Routine UI_OfferGift_FighterPack_All::EnableScrollLater() {
    const engine::WaitForSeconds wait(0.2);
    co_await wait;
    // The view is tested again after the 0.2 seconds, since it may be gone by the time the
    // coroutine resumes.
    if (FighterPack_ScrollView) FighterPack_ScrollView->SetEnabled(true);
}

void UI_OfferGift_FighterPack_All::OnDestroy() {
    if (BackKeyControl::IsInstantiated()) BackKeyControl::GetInstance()->removeUIWindow(gameObject());
    UI_OfferGift_FighterPack_All_Generated::OnDestroy();
}

// Needs InitWithData first: without a product nothing is drawn, wired or registered, and a product
// set later would not be picked up.
void PlanePackSAComponent::Start() {
    if (!mChargeInfo) return;
    GameManager* gm = LiveGameManager();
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

// Ends the registration made in Start, whose callback would otherwise call into a destroyed entry.
void PlanePackSAComponent::OnDestroy() {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->UnRegisterRefreshEvent(gameObject());
}

ENGINE_REGISTER_TYPE(UI_OfferGift_FighterPack);
ENGINE_REGISTER_TYPE(UI_OfferGift_FighterPack_Dark);
ENGINE_REGISTER_TYPE(UI_OfferGift_FighterPack_Light);
ENGINE_REGISTER_TYPE(UI_OfferGift_FighterPack_All);
ENGINE_REGISTER_TYPE(PlanePackSAComponent);

}  // namespace game
