/*
 * Sells and grants planes, choosing the path by the plane's cost type. ShowButtonOf shows the
 * matching button, and the Buy method for a currency checks ownership, type and balance again
 * before it takes anything. The three currency methods pay at once and leave the grant, including
 * mGotTag_, to the caller's callback; BuyInStore only starts a payment. mCostVal_ is an amount for
 * currencies but a charge point id for store planes.
 */
#include "screens/hangar/PlanePurchase.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/Format.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/links/IUI_GetNewPlane.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "platform/engine/Color.h"
#include "platform/engine/Log.h"
#include "protocol/Plane.pb.h"
#include "screens/hangar/HangarStage.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

#include <array>
#include <string>

namespace game {
namespace {

using Unlock = PlayerPlaneData::UnlockType;

bool Is(const PlayerPlaneData& plane, Unlock type) {
    return plane.mCostType_() == static_cast<int>(type);
}
// Pays and grants in the order every currency shares: consume, the window's success, sync.
void Pay(GameManager& gm, GameRunningData& model, ItemType type, int cost, const std::string& reason,
         const std::function<void()>& granted) {
    // Sync comes last so that it follows both the spending and whatever the callback grants.
    model.ConsumeStorageItem(type, cost, true, reason);
    if (granted) granted();
    gm.Sync();
}

}  // namespace

void PlanePurchase::HideButtons(const Controls& c) {
    for (engine::Button* b : {c.gold, c.gem, c.weekCoin, c.pay, c.dailyReward}) UI_WindowBase::SetShown(b, false);
}

// A plane has one cost type, so at most one button ends up shown, and a type not listed here hides
// all five.
void PlanePurchase::ShowButtonOf(const Controls& c, const PlayerPlaneData& plane) {
    UI_WindowBase::SetShown(c.gold, Is(plane, Unlock::eGold));
    UI_WindowBase::SetShown(c.gem, Is(plane, Unlock::eDiamond));
    UI_WindowBase::SetShown(c.weekCoin, Is(plane, Unlock::eWeekRewardObj));
    UI_WindowBase::SetShown(c.pay, Is(plane, Unlock::eBillingPoint));
    UI_WindowBase::SetShown(c.dailyReward, Is(plane, Unlock::eDaySign));
    const int cost = plane.mCostVal_();
    if (Is(plane, Unlock::eDiamond)) WidgetSupport::SetText(c.gemText, std::to_string(cost));
    if (Is(plane, Unlock::eGold)) WidgetSupport::SetText(c.goldText, std::to_string(cost));
    if (Is(plane, Unlock::eBillingPoint)) {
        GameRunningData* model = LiveRunningData();
        const auto* points = model ? &model->mChargePointInfos_ : nullptr;
        // The empty iterator arises only when there is no model, and the points test in the
        // condition keeps it from being compared or read.
        if (const auto it = points ? points->find(cost) : decltype(points->find(cost)){};
            points && it != points->end() && it->second)
            WidgetSupport::SetText(c.payPrice, it->second->price_real);
        else
            engine::Log::Warningf("UI_SelectPlane: plane {} sells under pay id {}, which has no charge point",
                                  plane.mDataIndex_, cost);
    }
    if (Is(plane, Unlock::eWeekRewardObj)) {
        const int owned = Owned(static_cast<int>(ItemType::eWeekCoin));
        WidgetSupport::SetText(c.weekCoinOwn, std::to_string(owned));
        // Holding 30 of 50 gives red, holding exactly 50 gives green.
        if (c.weekCoinOwn) c.weekCoinOwn->SetColor(owned < cost ? engine::Color::red() : engine::Color::green());
        WidgetSupport::SetText(c.weekCoinNeed, Format(c.weekCoinNeedFormat, cost));
    }
}

// A missing model or item counts as zero, so callers can compare the result with a price directly.
int PlanePurchase::Owned(int itemType) {
    GameRunningData* model = LiveRunningData();
    const auto item = model ? model->GetStorageItemByType(static_cast<ItemType>(itemType)) : nullptr;
    return item ? item->mCount_() : 0;
}

// Returns true only when the purchase went through. An owned plane, another cost type or a short
// balance takes nothing, and of these only the short balance shows a tip.
bool PlanePurchase::BuyWithDiamonds(PlayerPlaneData& plane, const Flow& flow, const std::function<void()>& granted) {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model || plane.mGotTag_ || !Is(plane, Unlock::eDiamond)) return false;
    const int cost = plane.mCostVal_();
    if (model->DiamondCount() < cost) {
        model->ShowTips(kTipDiamondShort, true, "");
        return false;
    }
    Pay(*gm, *model, ItemType::eDiamond, cost, Format(flow.gemReason, plane.mDataIndex_), granted);
    NimboSdk::Instance().TrackEvent("unlock_plane_gems", "value," + std::to_string(cost));
    gm->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eDiamond), "buy_plane", -cost, false);
    return true;
}

bool PlanePurchase::BuyWithGold(PlayerPlaneData& plane, const std::function<void()>& granted) {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model || plane.mGotTag_ || !Is(plane, Unlock::eGold)) return false;
    const int cost = plane.mCostVal_();
    // A balance equal to the price is enough: 500 gold buys a 500 gold plane.
    if (model->GoldCount() < cost) {
        model->ShowTips(kTipGoldShort, gm->CheckGoldSupply(), "");
        return false;
    }
    Pay(*gm, *model, ItemType::eGold, cost, "", granted);
    NimboSdk::Instance().TrackEvent("unlock_plan_coins", "value," + std::to_string(cost));
    gm->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eGold), "buy_plane", -cost, false);
    return true;
}

bool PlanePurchase::BuyWithWeekCoins(PlayerPlaneData& plane, const Flow& flow, const std::function<void()>& granted) {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model || plane.mGotTag_ || !Is(plane, Unlock::eWeekRewardObj)) return false;
    const int cost = plane.mCostVal_();
    if (Owned(static_cast<int>(ItemType::eWeekCoin)) < cost) {
        model->ShowTips(kTipWeekCoinShort, false, "");
        return false;
    }
    const int type = static_cast<int>(ItemType::eWeekCoin);
    // The flag decides whether the goods event goes out before the grant or after the sync; the
    // coins are consumed first in both orders.
    if (flow.weekCoinEventFirst) {
        model->ConsumeStorageItem(ItemType::eWeekCoin, cost, true, "");
        gm->GoodsChangeByTypeDoDot(type, flow.weekCoinAction, -cost, false);
        if (granted) granted();
        gm->Sync();
    } else {
        Pay(*gm, *model, ItemType::eWeekCoin, cost, "", granted);
        gm->GoodsChangeByTypeDoDot(type, flow.weekCoinAction, -cost, false);
    }
    if (flow.refreshEquipAfterWeekCoin && UI_Manager::IsInstantiated())
        UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kUpdateEquipUI);
    return true;
}

// True means the payment was started, not that the plane is owned. No balance is checked and no
// callback is taken here.
bool PlanePurchase::BuyInStore(const PlayerPlaneData& plane) {
    GameManager* gm = LiveGameManager();
    if (!gm || plane.mGotTag_ || !Is(plane, Unlock::eBillingPoint)) return false;
    PaymentItems payload = BackEnd::NewPaymentItems();
    // The payload names the plane, so the result grants and celebrates exactly this one, once.
    payload.set_getplaneindex(std::to_string(plane.mDataIndex_));
    // For a store plane mCostVal_ is the pay id, the same key ShowButtonOf looks up for the price
    // label.
    gm->PayWithUnEncryptPayload(plane.mCostVal_(), payload);
    return true;
}

std::optional<std::string> PlanePurchase::UnlockEventName(int dataIndex) {
    static constexpr std::array<const char*, 10> kNames = {
        "unlock_Comet", "unlock_Emperor", "unlock_Gold", "unlock_MysticLavender", "unlock_AzureLightning",
        "unlock_grey",  "unlock_Missile", "unlock_Dark", "unlock_Staroar",        "unclock_sacredbell"};
    // Plane indices start at 1: 1 gives the first name, 10 the last, and 0 or 11 gives none.
    if (dataIndex < 1 || dataIndex > static_cast<int>(kNames.size())) return std::nullopt;
    return std::string(kNames[static_cast<size_t>(dataIndex - 1)]);
}

bool PlanePurchase::GrantPlane(PlayerPlaneData& plane) {
    // A repeated grant stops here, so a plane already owned is not saved, reported or celebrated
    // again.
    if (plane.mGotTag_) return false;
    // Set before the save so that the flag is already in place when the plane data is written.
    plane.mGotTag_ = true;
    if (GameManager* gm = LiveGameManager()) gm->SaveSection("SavePlaneData", gm->mArchiveData_.get(), true, false);
    // Planes from the daily sign send no unlock event, nor do those without a name in the table;
    // both are still granted and shown.
    if (!Is(plane, Unlock::eDaySign))
        if (const auto name = UnlockEventName(plane.mDataIndex_)) NimboSdk::Instance().TrackEvent(*name, "");
    IUI_GetNewPlane::Open(plane);
    return true;
}

}  // namespace game
