/*
 * Sells one of two epic equipment packs; mGiftType_ decides which and must be set before Init,
 * which draws the window once. Draw fetches the product, fills the matching panel and lists
 * equipment icons, and both buy buttons pay for that product. A payment of either kind is recorded
 * in the game manager and saved, then the window closes. The icons stay with mRewardEquips until
 * OnDestroy returns them.
 */
#include "screens/offers/UI_OfferGift_PerfectEpic.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/WireOfferWindow.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_WindowBase.h"

#include <algorithm>

namespace game {

namespace {

constexpr int kEpicGift = 90;

constexpr int kPerfectEpicGift = 91;

}  // namespace

bool UI_OfferGift_PerfectEpic::GetPlayerIsHaveSpecificEquip() {
    // Both lists are rebuilt at each call, so pieces from an earlier call do not pile up.
    mWeapons_.clear();
    mShield_.clear();
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (model)
        for (const auto& piece : model->mAllEquipmentsList_) {
            if (!piece || piece->mQualityType_ != QualityType::eYellow) continue;
            if (piece->mGoodType_ == GoodType::eWeapon) mWeapons_.push_back(piece);
            if (piece->mGoodType_ == GoodType::eAmor) mShield_.push_back(piece);
        }
    // Sorts in descending order, and the stable sort keeps inventory order among equals: levels 3,
    // 7, 7 become 7, 7, 3 with the earlier 7 in front.
    const auto byLevel = [](const auto& a, const auto& b) { return a->mLv_.Value() > b->mLv_.Value(); };
    std::stable_sort(mWeapons_.begin(), mWeapons_.end(), byLevel);
    std::stable_sort(mShield_.begin(), mShield_.end(), byLevel);
    return !mWeapons_.empty() && !mShield_.empty();
}

void UI_OfferGift_PerfectEpic::Init() {
    const auto leave = [this] { Leave(); };
    WireOfferWindow(Btn_Close1.get(), Panel.get(), leave);
    RegisterBackKey(leave);
    ListenForPaymentPayloads();
    if (Btn_Close2) Btn_Close2->onClick().AddListener(leave);
    // Each panel has its own buy button, but both may share one handler because Buy uses whichever
    // product Draw stored.
    for (engine::Button* buy : {Btn_Buy1.get(), Btn_Buy2.get()})
        if (buy) buy->onClick().AddListener([this] { Buy(); });
    Draw();
}

void UI_OfferGift_PerfectEpic::Draw() {
    // Any gift type other than GTE_perfectEpic, GTE_none included, is drawn as the epic suit.
    const bool perfect = mGiftType_ == GTE_perfectEpic;
    mInfo_ = OfferPayment::ProductOfType(perfect ? kPerfectEpicGift : kEpicGift);
    UI_WindowBase::SetShown(Perfect_Epic, perfect);
    UI_WindowBase::SetShown(Epic, !perfect);
    if (mInfo_) {
        if (perfect)
            OfferPayment::ShowPrices(mInfo_.get(), Text_Price1.get(), Text_Origin1.get(), PriceGroup1.get());
        else
            OfferPayment::ShowPrices(mInfo_.get(), Text_Price2.get(), Text_Origin2.get(), PriceGroup2.get());
        engine::Transform* list = perfect ? List1.get() : List2.get();
        // The perfect pack shows the player's own highest weapon and armor when both exist. A true
        // result guarantees that neither list is empty, which front() requires; if one kind is
        // missing, the product's rewards are shown instead.
        if (perfect && GetPlayerIsHaveSpecificEquip()) {
            mRewardEquips.Add(mWeapons_.front(), list, true, true);
            mRewardEquips.Add(mShield_.front(), list, true, true);
        } else {
            // Rewards that are not equipment get no icon here, yet Buy still passes the complete
            // reward list to the payment.
            for (const auto& reward : mInfo_->rewards)
                if (auto piece = std::dynamic_pointer_cast<BaseEquipmentData>(reward))
                    mRewardEquips.Add(piece, list, true, true);
        }
    }
    // The show event is sent even when no product was found.
    NimboSdk::Instance().TrackEvent(perfect ? "show_mythicalset" : "show_epicset", "");
}

void UI_OfferGift_PerfectEpic::Buy() {
    if (!mInfo_) return;
    OfferPayment::Pay(mInfo_->payID, BackEnd::ConstructNewPaymentItems(mInfo_->rewards));
}

void UI_OfferGift_PerfectEpic::OnPaymentPayload(const std::string& argument) {
    const int kind = OfferPayment::ChargeTypeOf(argument);
    if (kind != kEpicGift && kind != kPerfectEpicGift) return;
    // The flag follows the kind that was paid, not the one on display: 91 sets
    // mIsBuyPerfectEpicGift_, 90 sets mIsBuyEpicGift_. It is set before the save so that the save
    // can include it.
    if (GameManager* gm = LiveGameManager()) {
        (kind == kPerfectEpicGift ? gm->mIsBuyPerfectEpicGift_ : gm->mIsBuyEpicGift_) = true;
        gm->mPopUICycleIndex_ = 0;
        gm->SaveSection("SaveOtherInfo2", gm->mArchiveData_.get(), true, false);
    }
    Leave();
}

void UI_OfferGift_PerfectEpic::Leave() {
    CloseRefusingClicks();
}

void UI_OfferGift_PerfectEpic::OnDestroy() {
    // The icons are returned before the base class runs its own teardown.
    mRewardEquips.Return();
    UI_OfferGift_PerfectEpic_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_OfferGift_PerfectEpic);

}  // namespace game
