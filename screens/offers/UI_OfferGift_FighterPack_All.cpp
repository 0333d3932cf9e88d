/*
 * Builds a carousel of up to three plane packs and sells the one in its centre. Init fills
 * mChargeInfos and the scroll content in the same order, so a carousel index is also an index into
 * mChargeInfos. An index change reported by the carousel updates mIndex and redraws rewards,
 * prices and arrows; the buy button reads mIndex only when tapped. A payment of one of the three
 * kinds closes the window.
 */
#include "screens/offers/UI_OfferGift_FighterPack_All.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/PlaneType.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "screens/ScreenControls.h"
#include "screens/offers/BuyPlanePack.h"
#include "screens/offers/GiftItemCell.h"
#include "screens/offers/GiftStrip.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/WireOfferWindow.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/ScrollRectScaleCenter.h"

#include <algorithm>

namespace game {

void UI_OfferGift_FighterPack_All::Init() {
    WireOfferWindow(Btn_Close.get(), Panel.get(), [this] { Leave(); });
    RegisterBackKey([this] { Leave(); });
    ListenForPaymentPayloads();
    if (Btn_Buy)
        Btn_Buy->onClick().AddListener([this] {
            // The range test also covers an empty list: index 0 is not below size 0, so the tap
            // does nothing.
            if (mIndex >= 0 && mIndex < static_cast<int>(mChargeInfos.size()))
                BuyPlanePack(mChargeInfos[static_cast<std::size_t>(mIndex)].get());
        });
    // The order must match kPacks in InitFighterPacks; swapping two entries would put a picture
    // over another plane's price.
    mFighterImgs = {Img_Fighter_Light, Img_Fighter_Dark, Img_Fighter_Grey};
    InitFighterPacks();
    auto* center = FighterPack_ScrollView ? FighterPack_ScrollView->GetComponent<ScrollRectScaleCenter>() : nullptr;
    if (center) {
        center->SetOnIndexChanged([this](int, int newIndex) { OnIndexChanged(newIndex); });
        if (Btn_Left)
            Btn_Left->onClick().AddListener([center] {
                // The index is read at the tap, not when the button is wired. At index 0 the
                // target would be -1, so nothing scrolls.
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
    // The cell is only a template; RefreshRewardsAndPrice copies it and shows the copies itself.
    if (AllFighterPackPopup_ItemSAComponent) AllFighterPackPopup_ItemSAComponent->SetActive(false);
}

void UI_OfferGift_FighterPack_All::InitFighterPacks() {
    // Unless all three pictures exist, no pack is offered: mChargeInfos stays empty and the later
    // range tests turn refresh and purchase into no-ops.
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
        // A pack drops out when it has no product or its plane is already owned. Without a game
        // manager ownership cannot be tested, and the pack stays in.
        if (!product || (gm && gm->IsPlaneGot(static_cast<int>(kPacks[i].plane)))) {
            picture->SetActive(false);
            continue;
        }
        // Product and cell are added in the same pass, so a skipped pack leaves no gap: with the
        // light plane owned, dark gets index 0 and grey index 1.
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
    // With three packs, index 0 shows only the right arrow, index 1 both and index 2 only the left
    // one. A single pack shows neither.
    UI_WindowBase::SetShown(Btn_Left, count > 1 && newIndex != 0);
    UI_WindowBase::SetShown(Btn_Right, count > 1 && newIndex != count - 1);
}

void UI_OfferGift_FighterPack_All::RefreshRewardsAndPrice() {
    if (mIndex < 0 || mIndex >= static_cast<int>(mChargeInfos.size())) return;
    const ChargePointInfo& product = *mChargeInfos[static_cast<std::size_t>(mIndex)];
    engine::GameObject* cellTemplate = AllFighterPackPopup_ItemSAComponent.get();
    // Cells are reused between packs. Going from three rewards to five adds two copies; going back
    // to three hides those two in the loop below.
    for (std::size_t i = 0; i < product.rewards.size() && cellTemplate; ++i) {
        if (i >= mItems.size()) {
            engine::GameObject* cell = engine::Object::Instantiate(cellTemplate, cellTemplate->transform()->parent());
            cell->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
            mItems.push_back(GiftItemCell::On(*cell));
        }
        UI_WindowBase::SetShown(mItems[i], true);
        mItems[i]->InitWithItemData(product.rewards[i], GiftItemCell::CountRule::OrdinaryAboveOne, true);
    }
    for (std::size_t i = product.rewards.size(); i < mItems.size(); ++i) UI_WindowBase::SetShown(mItems[i], false);
    if (Text_Desc_1) Text_Desc_1->SetText(GiftStrip::DescribeCounted(product.rewards, ","));
    if (Text_OriginalPrice) Text_OriginalPrice->SetText(product.price_origin);
    if (Price) Price->SetText(product.price_real);
}

void UI_OfferGift_FighterPack_All::OnPaymentPayload(const std::string& argument) {
    const int kind = OfferPayment::ChargeTypeOf(argument);
    // These are the kinds listed in kPacks; a payment of another kind leaves the window open.
    if (kind != 34 && kind != 38 && kind != 82) return;
    GameManager* gm = LiveGameManager();
    // The popup cycle restarts only if the window was flagged as opened by a level fail, and the
    // reset is saved before closing.
    if (gm && mIsPopByLevelFail_) {
        gm->mPopUICycleIndex_ = 0;
        gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
    }
    Leave();
}

void UI_OfferGift_FighterPack_All::Leave() {
    CloseRefusingClicks();
}

// Init switches the scroll view off and this routine switches it on 0.2 seconds later, testing the
// reference after the wait.
engine::Routine UI_OfferGift_FighterPack_All::EnableScrollLater() {
    const engine::WaitForSeconds wait(0.2);
    co_await wait;
    if (FighterPack_ScrollView) FighterPack_ScrollView->SetEnabled(true);
}

ENGINE_REGISTER_TYPE(UI_OfferGift_FighterPack_All);

}  // namespace game
