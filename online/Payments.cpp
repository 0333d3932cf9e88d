/*
 * Starts purchases through the SDK, keeps each as a pending entry in the save, and turns the SDK's
 * results into grants, flags and analytics. PayWithPayload records the pay id and enciphered
 * payload before it calls the SDK. OnPaymentResultWithPayload holds file writes while
 * ApplyPaymentResult finds the entry, reads its payload, removes it, runs the steps of the
 * product's charge type, grants the items and records the revenue. Because the entry goes before
 * the grant, a repeated result finds nothing to pay out. OnPaymentResult and CheckSubscriptions
 * leave the pending list alone and only raise medal tags.
 */
#include "online/Payments.h"

#include "controller/GameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/items/ItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/links/BaseItemView.h"
#include "model/links/IUI_GetNewPlane.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "online/AesHelper.h"
#include "online/BackEnd.h"
#include "online/ChargeEffects.h"
#include "online/GameAnalytics.h"
#include "online/OnlineSettings.h"
#include "online/VipMails.h"
#include "online/net/HTTPSendClient.h"
#include "persistence/ArchiveData.h"
#include "persistence/SaveWriteHold.h"
#include "persistence/UuidArchiveData.h"
#include "persistence/config/GiftPacks.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "protocol/Plane.pb.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"
#include "ui/links/ChatLinks.h"
#include "ui/widgets/UI_GotItem.h"

#include <fmt/format.h>

#include <cmath>

namespace game {
namespace {

using Result = NimboSdk::PaymentResult;

void Save(GameManager& gm, const char* saver) {
    gm.SaveSection(saver, gm.mArchiveData_.get(), true, false);
}

// A one-shot analytics flag: set, and the flags section saved, when it was not yet set.
void SetFlag(GameManager& gm, bool& flag) {
    if (flag) return;
    // Set before the save is requested, so that the request already sees the new value.
    flag = true;
    GameAnalytics::RequestSave(gm);
}

// Does nothing when no UI manager exists, so a payment result can be applied without a UI.
void Close(const char* window) {
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->RemoveWindowByName(window, true, 0);
}

// The name is taken by value and copied into the action, because the action runs after this call
// has returned and a reference would dangle.
void NextFrameTrack(GameManager& gm, std::string name) {
    gm.PushActionNextFrame([name] { NimboSdk::Instance().TrackEvent(name, ""); });
}

// A bought pack of today's daily gift set goes; without the set nothing changes.
void ClearDailyGift(GameRunningData& m, void (DailyGifts::*clear)()) {
    // The member pointer names one of the message's clear methods, which lets the caller pick the
    // pack from a table.
    if (DailyGifts* gifts = GiftPacks::GetDailyGifts(m)) (gifts->*clear)();
}

// Any pack of today's set sold under this pay id goes, whatever its product's kind.
void ClearDailyGiftOfPayId(GameRunningData& m, int payId) {
    DailyGifts* gifts = GiftPacks::GetDailyGifts(m);
    // Only positive ids may be compared. An unset payid reads as 0 and would match a pay id of 0,
    // and -1 would turn into 4294967295 in the cast below.
    if (!gifts || payId <= 0) return;
    const auto id = static_cast<std::uint32_t>(payId);
    // The five tests are independent, so if two packs share the pay id both are removed.
    if (gifts->has_giftpack1() && gifts->giftpack1().payid() == id) gifts->clear_giftpack1();
    if (gifts->has_giftpack2() && gifts->giftpack2().payid() == id) gifts->clear_giftpack2();
    if (gifts->has_giftpack3() && gifts->giftpack3().payid() == id) gifts->clear_giftpack3();
    if (gifts->has_giftpack4() && gifts->giftpack4().payid() == id) gifts->clear_giftpack4();
    if (gifts->has_giftpack5() && gifts->giftpack5().payid() == id) gifts->clear_giftpack5();
}

void EndComeBackSupply(GameManager& gm) {
    // A zero tag means there is nothing to end, so no save is made.
    if (!gm.mComeBackSupplyTag_) return;
    gm.mComeBackSupplyTag_ = 0;
    Save(gm, "SaveSupplyInfo");
}

// The tag only rises: a target of 1 lifts 0 to 1, a target of 2 lifts 0 or 1 to 2, and a tag at 2
// survives a later raise to 1. Other targets change nothing.
void RaiseOldTag(GameRunningData& m, int to) {
    if (to == 1 && m.mMedalGotTag_ < 1) m.mMedalGotTag_ = 1;
    if (to == 2 && m.mMedalGotTag_ <= 1) m.mMedalGotTag_ = 2;
}
// Same rule on a separate tag; raising one of the two leaves the other as it was.
void RaiseNewTag(GameRunningData& m, int to) {
    if (to == 1 && m.mMedalGotTagNew_ < 1) m.mMedalGotTagNew_ = 1;
    if (to == 2 && m.mMedalGotTagNew_ <= 1) m.mMedalGotTagNew_ = 2;
}

void MedalSteps(GameManager& gm, bool gold) {
    if (gold) {
        // The time of the last ticket mail is zeroed before the call, so the sender starts without
        // an earlier send on record.
        gm.mLastSendVipMovieTicketTimestamp = 0;
        VipMails::SendVipMovieTicketsRewardMail(gm);
    }
    Save(gm, "SaveOtherInfo");
    FireRefreshEvent(RefreshGroups::kRefreshActivityLevelItem);
    FireRefreshEvent(RefreshGroups::kRefreshTimeChestBox);
    if (gold) {
        SetFlag(gm, gm.mBuyGoldMedal_);
        NextFrameTrack(gm, "buy_gold_medal");
    } else {
        SetFlag(gm, gm.mBuySilverMedal_);
    }
}

void NewbieSteps(GameManager& gm) {
    // Guards the whole function: the save request and the tracking event happen for the first
    // purchase alone.
    if (gm.mBuyNewBiePackage_) return;
    gm.mBuyNewBiePackage_ = true;
    GameAnalytics::RequestSave(gm);
    NextFrameTrack(gm, "buy_newbie_package");
}

// The card is started before the windows close and the refresh event fires, so listeners read the
// new state. Either window may be the open one, so both are closed by name.
void MonthCard(GameManager& gm, bool distinguished) {
    VipMails::StartMonthCard(gm, distinguished);
    Close(WindowNames::kUI_LoyaltyCard);
    Close(WindowNames::kUI_LoyaltyCard_CN);
    FireRefreshEvent(RefreshGroups::kRefreshMonthCard, std::to_string(0));
    Save(gm, "SaveMonthCardInfo");
}

// Number 1 is a field inside the shared payment message, hence the null check; 2 to 4 are objects
// of their own and are dropped whole. The refresh comes last so that it works from what is left.
void ClearSpecialGift(GameRunningData& m, int which) {
    if (which == 1 && m.mPaymentKAC_) m.mPaymentKAC_->clear_specialgift();
    if (which == 2) m.mSpecialKAC2_.reset();
    if (which == 3) m.mSpecialKAC3_.reset();
    if (which == 4) m.mSpecialKAC4_.reset();
    GiftPacks::RefreshSpecialKACs(m);
}

// Carries out one step of a charge type's row. What step.arg means depends on the op: a pack
// number, a tag target, a plane id or the first of two gift keys. Some ops save on their own,
// while others change memory only and rely on a later step or on ApplyPaymentResult to save. The
// id is the pay id as text, passed along by eEvent.
void ApplyStep(GameManager& gm, GameRunningData& m, const std::string& id, const ChargeStep& step) {
    using Op = ChargeStep::Op;
    switch (step.op) {
        case Op::eNone:
            break;
        case Op::eClearServerDailyPack:
            if (m.mPaymentKAC_) m.mPaymentKAC_->clear_dailypack1();
            break;
        case Op::eClearDailyGift: {
            static constexpr void (DailyGifts::*kClear[])() = {
                &DailyGifts::clear_giftpack1, &DailyGifts::clear_giftpack2, &DailyGifts::clear_giftpack3,
                &DailyGifts::clear_giftpack4, &DailyGifts::clear_giftpack5};
            // Packs are numbered from 1 and the table from 0, so arg 3 picks clear_giftpack3 at
            // index 2. The range test keeps any other number from reading outside the table.
            if (step.arg >= 1 && step.arg <= 5) ClearDailyGift(m, kClear[step.arg - 1]);
            break;
        }
        case Op::eBoughtDiamond:
            gm.mBoughtDiamondTag_ = true;
            break;
        case Op::eChatGift:
            Link<IAXChatManager>::Get().SendChatGift(IAXChatManager::ChatGiftType::ePayMoneyGift);
            break;
        case Op::eRaiseOldMedal:
            RaiseOldTag(m, step.arg);
            break;
        case Op::eRaiseNewMedal:
            RaiseNewTag(m, step.arg);
            break;
        // Both ops share one routine; the comparison passes true for gold and false for silver.
        case Op::eSilverSteps:
        case Op::eGoldSteps:
            MedalSteps(gm, step.op == Op::eGoldSteps);
            break;
        case Op::ePassToken:
            m.mHasPassToken_ = true;
            // Ties the token to the season in which it was bought, by copying the current season
            // number.
            m.mTokenSeasonInt_ = m.mPassSeasonInt_;
            break;
        case Op::ePlaneOwned:
            // Uses find and not the index operator, which would insert an empty entry for an
            // unknown plane.
            if (const auto it = m.mAllPlaneDataDic_.find(step.arg); it != m.mAllPlaneDataDic_.end() && it->second)
                it->second->mGotTag_ = true;
            break;
        case Op::eDailyGiftPop:
            // Checked first so that the save and the sync happen only when the tag really changes.
            if (!gm.mCanPopDailyGiftTag_) {
                gm.mCanPopDailyGiftTag_ = true;
                Save(gm, "SaveOtherInfo");
                gm.Sync();
            }
            break;
        case Op::eClearSpecialGift:
            ClearSpecialGift(m, step.arg);
            break;
        case Op::eNewbieSteps:
            NewbieSteps(gm);
            break;
        case Op::eCustomGiftPair:
            // The pair sits under two consecutive keys: arg 10 removes 10 and 11. A key that is
            // absent is ignored.
            gm.mCustomGiftData_.erase(step.arg);
            gm.mCustomGiftData_.erase(step.arg + 1);
            break;
        case Op::eMonthCard:
            MonthCard(gm, step.arg == 1);
            break;
        case Op::eClose:
            Close(step.text);
            break;
        case Op::eEvent:
            FireRefreshEvent(step.text, id);
            break;
        case Op::eEventEmpty:
            FireRefreshEvent(step.text);
            break;
        case Op::eEventNextFrame:
            // The text is copied into a string that the deferred action owns until it runs.
            gm.PushActionNextFrame([name = std::string(step.text)] { FireRefreshEvent(name); });
            break;
        case Op::eSave:
            Save(gm, step.text);
            break;
        case Op::eFlag:
            // The step holds a pointer to a GameManager member, and null means that it names no
            // flag.
            if (step.flag) SetFlag(gm, gm.*step.flag);
            break;
        case Op::eTrackNextFrame:
            NextFrameTrack(gm, step.text);
            break;
        case Op::eSync:
            gm.Sync();
            break;
        case Op::eUpload:
            gm.UpLoadUserData(false);
            break;
        case Op::eEndComeBackSupply:
            EndComeBackSupply(gm);
            break;
        case Op::eSuperValue:
            if (!gm.mIsBoughtSuperValue) {
                gm.mIsBoughtSuperValue = true;
                gm.Sync();
                Save(gm, "SaveOtherInfo");
            }
            break;
        case Op::ePlaneGiftNone:
            gm.mPlaneGiftType_ = 6;  // GiftType.eGt_none
            break;
        case Op::eLevelFundTag:
            gm.mBuyLevelFundTag_ = true;
            break;
    }
}

// The medal tags a kind raises (its row's medal steps alone): a subscription's result without payload, and one
// the SDK reports active.
void RaiseMedalOf(GameRunningData& m, int chargeType) {
    // A kind without a row raises nothing. The row's other steps are passed over, so this function
    // itself saves nothing, closes no window and fires no event.
    const ChargeEffect* effect = FindChargeEffect(chargeType);
    if (!effect) return;
    for (const ChargeStep& step : effect->steps) {
        if (step.op == ChargeStep::Op::eRaiseOldMedal) RaiseOldTag(m, step.arg);
        if (step.op == ChargeStep::Op::eRaiseNewMedal) RaiseNewTag(m, step.arg);
    }
}

// The medal subscriptions whose purchase shows the connecting mask.
bool IsMaskedMedal(int chargeType) {
    using T = ChargeType;
    for (const T t : {T::eMedalSilver, T::eMedalGold, T::eMedalGoldIOS, T::eMedalSilverNew, T::eMedalGoldNew})
        if (chargeType == static_cast<int>(t)) return true;
    return false;
}

// Step 5: what the product's kind does besides its payload (the kinds' table). Returns whether the obtained-items
// dialog shows its title.
bool ApplyChargeType(GameManager& gm, GameRunningData& m, int payId, int chargeType) {
    // Comes before the table lookup, so the pack is removed even when the product's kind has no
    // row.
    ClearDailyGiftOfPayId(m, payId);
    const ChargeEffect* effect = FindChargeEffect(chargeType);
    // A kind without a row is not an error: it is logged and the dialog keeps its title, and the
    // caller goes on to the payload.
    if (!effect) {
        engine::Log::Infof("PaymentWithPayLoad PayId:{} ChargeType:{}", payId, chargeType);
        return true;
    }
    const std::string id = std::to_string(payId);
    // Steps run in the row's order, so a step that saves or syncs must stand after the steps whose
    // changes it should carry.
    for (const ChargeStep& step : effect->steps) ApplyStep(gm, m, id, step);
    return effect->title;
}

using PendingList = decltype(GameManager::mPendingPayments_);

// The pending purchase of a pay id: the one with the returned text first, else the oldest.
PendingList::iterator FindPending(PendingList& pending, int payId, const std::string& returned) {
    // Entries are appended, so the first match by id is the oldest. With (5, a) and (5, b)
    // pending, a returned b picks the second entry and a returned c falls back to the first. The
    // end iterator means that no purchase of the id is pending.
    auto it = std::find_if(pending.begin(), pending.end(),
                           [&](const auto& p) { return p.first == payId && p.second == returned; });
    if (it == pending.end())
        it = std::find_if(pending.begin(), pending.end(), [&](const auto& p) { return p.first == payId; });
    return it;
}

// A payload as the SDK carries it: percent-escaped, enciphered, serialised. Throws when it does not read.
PaymentItems ReadPayload(const std::string& text) {
    // Undoes the layers from the outside in: unescape, then decipher, then parse.
    const std::string bytes = HTTPSendClient::Decrypt(HTTPSendClient::UnescapeDataString(text));
    PaymentItems payload;
    // ParseFromString reports failure by returning false; throwing instead lets the caller handle
    // a bad parse and a failed decipher in one place.
    if (!payload.ParseFromString(bytes)) throw std::runtime_error("it does not parse");
    return payload;
}

void OpenGotItem(const std::vector<std::shared_ptr<BaseItemData>>& items, bool title) {
    OpenWindow<UI_GotItem>(WindowNames::kUI_GotItem, "PopUp",
                           [&](UI_GotItem& dialog) { dialog.InitWithData(BaseItemView::Of(items), title, false, ""); });
}

engine::Routine GotItemAfter(engine::Ref<engine::GameObject> planeWindow,
                             std::vector<std::shared_ptr<BaseItemData>> items, bool title) {
    while (planeWindow) co_await engine::NextFrame();
    OpenGotItem(items, title);
}

// Empty or non-numeric text gives -1, which GrantPayload reads as no plane.
int ParsePlane(const std::string& text) {
    int v = -1;
    return engine::StringFormat::TryParseInt(text, v) ? v : -1;
}

// Step 7a: grants what the payload lists.
std::vector<std::shared_ptr<BaseItemData>> GrantPayload(GameManager& gm, GameRunningData& m, int payId,
                                                        const PaymentItems& payload, bool title) {
    // Logged before anything is granted, so the log shows the payload's contents even if a later
    // step throws.
    engine::Log::Infof("PaymentItems PayId:{} gold:{} diamond:{}", payId, payload.gold(), payload.diamond());
    engine::GameObject* planeWindow = nullptr;
    const int plane = ParsePlane(payload.getplaneindex());
    if (const auto it = m.mAllPlaneDataDic_.find(plane); plane >= 0 && it != m.mAllPlaneDataDic_.end() && it->second) {
        // Marked as owned before the window opens, so the window is handed a plane that already
        // counts as owned.
        it->second->mGotTag_ = true;
        IUI_GetNewPlane::Open(*it->second);
        if (UI_Manager::IsInstantiated())
            planeWindow = UI_Manager::GetInstance()->GetWindow<engine::GameObject>(WindowNames::kUI_GetNewPlane);
    }
    auto items = BackEnd::TransPaymentItems(payload);
    // The pay id becomes part of the reason text: a purchase under id 12 is stored with
    // gem_PayID_12.
    for (const auto& item : items) m.AddBaseItemToStorage(item, true, fmt::format("gem_PayID_{}", payId));
    if (!items.empty()) {
        // With the new-plane window on screen the items dialog waits for it to close, so the two
        // do not overlap; otherwise it opens at once.
        if (planeWindow)
            gm.StartCoroutine(GotItemAfter(engine::Ref<engine::GameObject>(planeWindow), items, title));
        else
            OpenGotItem(items, title);
    }
    // Tests the text and not the plane found above, so any non-empty index leads to the save and
    // the sync.
    if (!payload.getplaneindex().empty()) {
        Save(gm, "SavePlaneData");
        gm.Sync();
    }
    return items;
}

// Step 6: spending totals and analytics, after the grant.
void RecordRevenue(GameManager& gm, GameRunningData& m, int payId, int chargeType,
                   const std::vector<std::shared_ptr<BaseItemData>>& granted, int gold, int diamond) {
    // Revenue follows the pay id's own product.
    const auto infoIt = m.mChargePointInfos_.find(payId);
    // Without a charge point there is no price, so the function leaves here and the totals and
    // analytics below are all skipped.
    if (infoIt == m.mChargePointInfos_.end() || !infoIt->second) {
        engine::Log::Warningf("PaymentResultWithPayload PayId:{}: no charge point, no revenue", payId);
        return;
    }
    const ChargePointInfo& info = *infoIt->second;
    // Added before the spending check further down, which therefore counts this purchase too.
    gm.mTotalPayments_ += info.usd_cents;
    // The order is the price rounded up to whole dollars.
    const std::int64_t wholeDollars = (info.usd_cents + 99) / 100 * 100;
    // The rounding uses integer division: 499 cents becomes 598 / 100 * 100 = 500, and 500 becomes
    // 599 / 100 * 100, still 500. Free products add no order, nor do those below the feedback
    // threshold.
    if (info.usd_cents > 0 && wholeDollars >= Payments::PayFeedbackCents) gm.mPayOrders.push_back(wholeDollars);
    engine::Log::Infof("Payment type:{} usd:{} price_amount:{} price_real:{}", info.index, info.usd, info.price_amount,
                       info.price_real);
    const std::int64_t now = static_cast<std::int64_t>(engine::Clock::UtcNowMs());
    // The event window includes its start and excludes its end, both in UTC milliseconds. The
    // casts keep the comparison between signed values.
    if (m.mTotalPayData && now >= static_cast<std::int64_t>(m.mTotalPayData->starttime()) &&
        now < static_cast<std::int64_t>(m.mTotalPayData->endtime())) {
        // This event total adds price_cents, while the lifetime total above adds usd_cents, so the
        // two cannot be compared directly.
        gm.mTotalPayValue_ += info.price_cents;
        FireRefreshEvent(RefreshGroups::kCheckTotalPayMark);
        NimboSdk::Instance().TrackEvent("Recharge_sum", "value," + GameAnalytics::FloatText(info.usd));
        if (gm.mTotalPayValue_ < 1) NimboSdk::Instance().TrackEvent("Recharge_people", "");
    }
    gm.UpLoadUserData(false);
    for (const auto& item : granted) {
        const auto* stack = dynamic_cast<const ItemData*>(item.get());
        // Anything granted that is not a plain item stack is left out of the per-item analytics.
        if (!stack || item->mBaseItemType_ != BaseItemType::eItem) continue;
        const int type = static_cast<int>(stack->mItemType_());
        // Types 4 and 5 have action names of their own and the rest share one: under pay id 12
        // they read buy_gold12, buy_diamond12 and buy_charge12.
        if (type == 4) {
            gm.GoodsChangeByTypeDoDot(4, fmt::format("buy_gold{}", payId), item->mCount_(), false);
        } else if (type == 5) {
            gm.GoodsChangeByTypeDoDot(5, fmt::format("buy_diamond{}", payId), item->mCount_(), false);
            const std::string value = fmt::format("value,{}", item->mCount_());
            UI_Manager* ui = UI_Manager::IsInstantiated() ? UI_Manager::GetInstance() : nullptr;
            // Answers false for every window when there is no UI manager, so none of the pairs
            // below is tracked then.
            const auto open = [ui](const char* w) { return ui && ui->IsWindowExist(w); };
            const auto pair = [&value](const char* people, const char* gem) {
                NimboSdk::Instance().TrackEvent(people, "");
                NimboSdk::Instance().TrackEvent(gem, value);
            };
            // The first open window in this order takes the credit; with both the wheel and the
            // lucky chest open, only the wheel's pair is sent.
            if (open(WindowNames::kUI_GemWheel))
                pair("Buy_Gemturntable_people", "Buy_Gemturntable_Gem");
            else if (open(WindowNames::kUI_LuckyChest))
                pair("Buy_TechnologyBox_people", "Buy_TechnologyBox_Gem");
            else if (open(WindowNames::kUI_OfferGift_LootEpic))
                pair("Epictreasure_people", "Epictreasure_Gem");
        } else {
            gm.GoodsChangeByTypeDoDot(type, fmt::format("buy_charge{}", payId), item->mCount_(), false);
        }
    }
    // The gold and diamond figures are balances the caller read before the payload was granted, so
    // they do not include its items.
    GameAnalytics::doEquipmentAmountDot(gm, payId, info.usd, gold, diamond);
    GameAnalytics::doPaymentDot(gm, chargeType);
    if (!gm.mPurChaseBeforeLvl2_ && m.mAchieveStage_ <= 1) {
        gm.mPurChaseBeforeLvl2_ = true;
        NimboSdk::Instance().TrackEvent("purchase_before_lvl2", "");
        GameAnalytics::RequestSave(gm);
    }
    // The total is in cents, so 999 does not reach the mark and 1000 does. The flag makes the
    // event a one-time one.
    if (!gm.mAmountSpent10_ && gm.mTotalPayments_ >= 1000) {
        gm.mAmountSpent10_ = true;
        NimboSdk::Instance().TrackEvent("amount_spent_10", "");
        GameAnalytics::RequestSave(gm);
    }
}

}  // namespace

void Payments::PayWithPayload(GameManager& gm, int payId, const std::string& payload) {
    engine::Log::Infof("OnPayStart PayId:{}", payId);
    // The entry is stored before the SDK is called, because a success is honoured only if its
    // purchase is pending. Buying the same product twice makes two entries.
    gm.mPendingPayments_.emplace_back(payId, payload);
    Save(gm, "SaveOtherInfo2");
    // Writes at once, so that a result arriving after a restart still finds the purchase. A failed
    // write is logged and the purchase goes ahead.
    if (gm.mArchiveData_ && !gm.mArchiveData_->SaveIfDirty())
        engine::Log::Warningf(
            "PayWithPayload PayId:{}: the save was not written ({}); the pending purchase is kept "
            "in memory and the next write carries it",
            payId, gm.mArchiveData_->LastSaveError());
    NimboSdk::Instance().PayWithPayload(payId, payload, OnlineSettings::Get().billingAppId);
}

// The pay id serves the log alone. On failure the text is empty, and ApplyPaymentResult treats an
// empty pending text as a purchase without payload.
std::string Payments::Encipher(int payId, const PaymentItems& payload) {
    try {
        return HTTPSendClient::UEncrypt(payload.SerializeAsString());
    } catch (const std::exception& e) {
        engine::Log::Warningf("PayId:{}: the payload was not enciphered ({})", payId, e.what());
        return {};
    }
}

void Payments::OnPaymentResultWithPayload(GameManager& gm, int result, int billingId, const std::string& payloadData) {
    // Ids above 9999 carry an offset of 10000: 10022 stands for pay id 22, while 9999 stays as it
    // is. ApplyPaymentResult derives the id in the same way.
    const int payId = billingId > 9999 ? billingId - 10000 : billingId;
    {
        // The purchase's end, its grant and what comes with them (flags, the sync version) reach each file in one
        // whole write: a process killed before it finds the purchase still pending, after it granted.
        SaveWriteHold hold({gm.mArchiveData_, gm.mUuidData_});
        const bool taken = ApplyPaymentResult(gm, result, billingId, payloadData);
        // The warning needs a failed release, an accepted purchase and an error text, so a refused
        // result is not reported as an unwritten grant.
        if (!hold.Release() && taken && gm.mArchiveData_ && !gm.mArchiveData_->LastSaveError().empty())
            engine::Log::Warningf(
                "PaymentResultWithPayload PayId:{}: the save was not written ({}); the grant and the "
                "purchase's end are kept in memory and the next write carries both",
                payId, gm.mArchiveData_->LastSaveError());
    }
    // Runs after the block has ended the write hold, and for every result, including failed and
    // refused ones.
    gm.EndPurchase(result, payId);
}

// Returns true once a pending purchase has been taken off the list and processed, even if part of
// the grant threw. A missing model, an unsuccessful result, an unknown purchase or an unreadable
// payload gives false.
bool Payments::ApplyPaymentResult(GameManager& gm, int result, int billingId, const std::string& payloadData) {
    engine::Log::Infof("OnPayResult PayId:{} Result:{}", billingId, result);
    GameRunningData* model = gm.GetRunningData();
    if (!model) return false;
    GameRunningData& m = *model;
    const int payId = billingId > 9999 ? billingId - 10000 : billingId;
    const int chargeType = m.GetChargeInfoTypeFromPayId(payId);
    if (IsMaskedMedal(chargeType)) gm.PopUpNetConnectingUI(true, "");
    if (result != static_cast<int>(Result::Success)) {
        auto& pending = gm.mPendingPayments_;
        // A result other than success ends a pending purchase of this pay id; the section is saved
        // only if an entry was found.
        if (const auto it =
                std::find_if(pending.begin(), pending.end(), [&](const auto& p) { return p.first == payId; });
            it != pending.end()) {
            pending.erase(it);
            Save(gm, "SaveOtherInfo2");
        }
        if (!gm.mPurchaseIntention_) {
            gm.mPurchaseIntention_ = true;
            NimboSdk::Instance().TrackEvent("purchase_intention", "");
            GameAnalytics::RequestSave(gm);
        }
        return false;
    }
    auto& pendingList = gm.mPendingPayments_;
    const auto it = FindPending(pendingList, payId, payloadData);
    if (it == pendingList.end()) {
        // A result delivered again, or one this game never started: it grants nothing a second time.
        engine::Log::Warningf("PaymentResultWithPayload PayId:{}: no purchase of it is pending; nothing changes",
                              payId);
        return false;
    }
    // Read before anything changes: a payload that cannot be granted leaves the purchase pending, untouched.
    PaymentItems payload;
    // A product of unknown kind, or a purchase sent with no payload, still goes on: its entry is
    // consumed, but no payload is read or granted.
    const bool hasPayload = chargeType >= 0 && !it->second.empty();
    if (hasPayload) {
        try {
            // Reads the text stored when the purchase began, not the one the SDK handed back.
            payload = ReadPayload(it->second);
        } catch (const std::exception& e) {
            engine::Log::Warningf(
                "PaymentResultWithPayload PayId:{}: the pending payload does not decipher ({}); "
                "nothing is granted and the purchase stays pending",
                payId, e.what());
            return false;
        }
    }
    // Both sides are unescaped first, so a difference in percent-escaping alone does not count as
    // a mismatch. It must run before the erase below, which invalidates the iterator.
    if (HTTPSendClient::UnescapeDataString(it->second) != HTTPSendClient::UnescapeDataString(payloadData))
        engine::Log::Warningf(
            "PaymentResultWithPayload PayId:{}: the returned payload differs from the one sent; "
            "the one sent is granted",
            payId);
    // From here on the purchase counts as ended, so a second delivery of the same result is turned
    // away above. The payload has already been copied out of the entry.
    pendingList.erase(it);
    Save(gm, "SaveOtherInfo2");
    std::vector<std::shared_ptr<BaseItemData>> granted;
    // An exception in this block is logged and ends the remaining steps. What was already granted
    // stays, and the entry is not put back.
    try {
        gm.mIsPayChangeDifficulty_ = true;
        Save(gm, "SaveSettingInfo");
        m.mHadPayIdForChapterGift_.insert(payId);
        // The kind's own steps run before the payload is granted, and their title choice is passed
        // on to the items dialog.
        const bool title = ApplyChargeType(gm, m, payId, chargeType);
        // Read between the kind's steps and the grant, because the analytics report the balances
        // without the payload's items.
        const int gold = m.GoldCount();
        const int diamond = m.DiamondCount();
        // An unknown kind skips the payload and the paying-player marks, but the refresh event and
        // the revenue step below still run.
        if (chargeType >= 0) {
            if (hasPayload) granted = GrantPayload(gm, m, payId, payload, title);
            gm.mIsPayPlayer_ = true;
            // Kept in seconds, hence the division of the millisecond clock.
            gm.mLastPayTime_ = static_cast<std::int64_t>(engine::Clock::UtcNowMs() / 1000);
            Save(gm, "SaveOtherInfo");
            gm.Sync();
            gm.mFirstRecharger_ = false;
            if (!gm.mFirstPurchase_) {
                gm.mFirstPurchase_ = true;
                GameAnalytics::RequestSave(gm);
                NimboSdk::Instance().TrackEvent("first_purchase", "");
            }
        }
        // Fired after the grant, so that listeners read the new balances and tags.
        FireRefreshEvent(RefreshGroups::kPaymentResultWithPayload, std::to_string(payId));
        RecordRevenue(gm, m, payId, chargeType, granted, gold, diamond);
    } catch (const std::exception& e) {
        engine::Log::Warningf("PaymentResultWithPayload PayId:{}: {}", payId, e.what());
    }
    // The grant reaches the file at once, with the purchase's end.
    gm.UpLoadUserData(true);
    if (gm.mArchiveData_) gm.mArchiveData_->SaveIfDirty();
    return true;
}

void Payments::OnPaymentResult(GameManager& gm, int result, int billingId) {
    GameRunningData* model = gm.GetRunningData();
    // With no model the type is -1, which lets the log line below be written in either case.
    const int chargeType = model ? model->GetChargeInfoTypeFromPayId(billingId) : -1;
    engine::Log::Infof("OnPayResult PayId:{} Result:{}", billingId, result);
    if (result != static_cast<int>(Result::Success) || !model) {
        engine::Log::Infof("OnPaymentResult PayId:{} ChargeType:{}", billingId, chargeType);
        return;
    }
    GameRunningData& m = *model;
    // These ids raise the old medal tag directly, whatever the table says: 22 and 43 to 1, 23 and
    // 44 to 2. A tag already at 2 is not lowered by 22 or 43.
    if (billingId == 22 || billingId == 43 || billingId == 23 || billingId == 44) {
        if (billingId == 22 || billingId == 43) {
            if (m.mMedalGotTag_ <= 0) m.mMedalGotTag_ = 1;
        } else {
            RaiseOldTag(m, 2);
        }
        FireRefreshEvent(RefreshGroups::kRefreshActivityLevelItem);
        Save(gm, "SaveOtherInfo");
    }
    // Applies the table's medal steps to any id. Because tags only rise, repeating a raise made
    // above changes nothing.
    RaiseMedalOf(m, chargeType);
    FireRefreshEvent(RefreshGroups::kPaymentResultWithPayload, std::to_string(billingId));
}

void Payments::CheckSubscriptions(GameManager& gm) {
    GameRunningData* model = gm.GetRunningData();
    if (!model) return;
    for (const auto& [payId, info] : model->mChargePointInfos_) {
        // Charge points without data are skipped before the SDK is asked about their pay id.
        if (!info || !NimboSdk::Instance().CheckSubscriptionActive(payId)) continue;
        // An active subscription raises its tags and an inactive one is left alone, so this never
        // lowers a tag and can be repeated with the same outcome.
        RaiseMedalOf(*model, info->index);
    }
}

}  // namespace game
