/*
 * Decides which packs a player is offered, from the bought product ids, the achieved stage and the
 * payment configuration, all kept in the model. CheckPaymentKAC installs a configuration, sets the
 * time windows of its packs and drops a special gift that no longer applies. Once that gift is
 * gone, RefreshSpecialKACs walks the follow-up offers and fills the first one not bought, using
 * GetKACByPayId to turn a store product into a pack record. The remaining getters pick a list
 * entry by stage band.
 */
#include "persistence/config/GiftPacks.h"

#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "persistence/RefreshBus.h"
#include "persistence/SaveLink.h"
#include "persistence/SaveNeighbours.h"
#include "protocol/Plane.pb.h"
#include "ui/RefreshGroups.h"

namespace game {
namespace {

// A product id, looked up in the bought set. kSpecialGift2 has the same number but is a product
// type, so the two are not interchangeable.
constexpr int kSpecialGiftPayId = 26;
constexpr std::uint64_t kDayMs = 86'400'000;
// The special chapter offers after the first, by product type, in the order they are offered.
constexpr int kSpecialGift2 = 26;
constexpr int kSpecialGift3New = 28;
constexpr int kSpecialGift4 = 29;

bool Grants(const KAC& kac) {
    return kac.gold() != 0 || kac.diamond() != 0 || kac.goods_size() > 0 || kac.equipments_size() > 0;
}

// By the achieved stage: the band of `stage` among the band starts.
template <std::size_t N>
std::size_t Band(int stage, const int (&starts)[N]) {
    // The starts must ascend, since the last match wins. With {0, 3, 9, 15}, stage 8 gives band 1
    // and stage 9 gives band 2; a stage below the first start gives band 0.
    std::size_t band = 0;
    for (std::size_t i = 1; i < N; ++i)
        if (stage >= starts[i]) band = i;
    return band;
}

}  // namespace

bool GiftPacks::IsPayed(const GameRunningData& m, int payId) {
    return !m.IsCheckPayId || m.mHadPayIdForChapterGift_.contains(payId);
}

void GiftPacks::CheckGettedChapterPayment(GameRunningData& m, const std::vector<int>& gettedIndex) {
    m.mHadPayIdForChapterGift_ = std::set<int>(gettedIndex.begin(), gettedIndex.end());
    m.IsCheckPayId = true;
}

void GiftPacks::CheckPaymentKAC(const std::shared_ptr<PaymentKAC>& kac) {
    const auto o = SaveLink::Owners();
    if (!o) return;
    GameRunningData& m = o->M;
    // The model shares this object, so the edits made through kac below are edits of the model's
    // configuration. It must be set before CheckSpecialKACPlaneStatus, which reads it from the
    // model.
    m.mPaymentKAC_ = kac;
    SaveNeighbours::Get().CheckAndResetTimingloginTimeInfo();
    if (kac) {
        // The mutable accessors would create a missing pack, so they are called only after the has
        // test; an absent pack becomes null and is skipped.
        for (KAC* daily : {kac->has_dailypack1() ? kac->mutable_dailypack1() : nullptr,
                           kac->has_dailypack2() ? kac->mutable_dailypack2() : nullptr})
            if (daily) daily->set_endtime(daily->starttime() + kDayMs);
        if (kac->has_logingift()) {
            if (Grants(kac->logingift())) {
                // Negative times are raised to 0 first, because the cast would turn them into huge
                // unsigned values.
                const auto pinned =
                    static_cast<std::uint64_t>(std::max<std::int64_t>(o->C.mLastGetLoginGitTimestamp, 0));
                kac->mutable_logingift()->set_starttime(pinned);
                kac->mutable_logingift()->set_endtime(pinned);
            } else {
                kac->clear_logingift();
            }
        }
        CheckSpecialKACPlaneStatus(m);
        // The gift has to be cleared before the refresh, which returns at once while a special
        // gift is present. For a configuration without one the clear changes nothing.
        if (m.mHadPayIdForChapterGift_.contains(kSpecialGiftPayId) || !kac->has_specialgift()) {
            kac->clear_specialgift();
            RefreshSpecialKACs(m);
        }
    }
    RefreshBus::Raise(RefreshGroups::kCheckPaymentKAC_Refresh);
}

void GiftPacks::CheckSpecialKACPlaneStatus(GameRunningData& m) {
    if (!m.mPaymentKAC_ || !m.mPaymentKAC_->has_specialgift()) return;
    // The configured number is one above the dictionary key: 3 looks up plane 2, and 0 names no
    // plane.
    const std::uint32_t plane = m.mPaymentKAC_->specialgift().planeindexes();
    if (plane == 0) return;
    const auto it = m.mAllPlaneDataDic_.find(static_cast<int>(plane) - 1);
    if (it == m.mAllPlaneDataDic_.end() || !it->second || !it->second->mGotTag_) return;
    m.mPaymentKAC_->clear_specialgift();
    RefreshSpecialKACs(m);
}

void GiftPacks::RefreshSpecialKACs(GameRunningData& m) {
    if (!m.mPaymentKAC_ || m.mPaymentKAC_->has_specialgift()) return;
    struct Offer {
        int type;
        std::shared_ptr<KAC> GameRunningData::*slot;
    };
    const Offer offers[] = {{kSpecialGift2, &GameRunningData::mSpecialKAC2_},
                            {kSpecialGift3New, &GameRunningData::mSpecialKAC3_},
                            {kSpecialGift4, &GameRunningData::mSpecialKAC4_}};
    // With the first offer bought and the second not, slot 2 is cleared, slot 3 is filled and the
    // walk ends, leaving slot 4 as it was. An offer whose product is unknown also ends the walk,
    // with its slot unchanged.
    for (const Offer& offer : offers) {
        const int payId = m.GetPayIdFromChargeInfoByType(offer.type);
        if (!IsPayed(m, payId)) {
            if (m.mChargePointInfos_.contains(payId)) m.*offer.slot = GetKACByPayId(m, payId);
            return;
        }
        m.*offer.slot = nullptr;
    }
}

std::shared_ptr<KAC> GiftPacks::GetKACByPayId(const GameRunningData& m, int payId) {
    const auto it = m.mChargePointInfos_.find(payId);
    if (it == m.mChargePointInfos_.end() || !it->second) return nullptr;
    auto kac = std::make_shared<KAC>();
    kac->set_payid(static_cast<std::uint32_t>(payId));
    std::uint32_t gold = 0, diamond = 0;
    for (const auto& reward : it->second->rewards) {
        if (!reward) continue;
        const auto count = static_cast<std::uint32_t>(std::max(reward->mCount_(), 0));
        if (const auto* equipment = dynamic_cast<const BaseEquipmentData*>(reward.get())) {
            EquipmentItem* e = kac->add_equipments();
            // Type 3, row 12, level 5 become 3,012,005. The digits stay apart only while row and
            // level are below 1,000.
            e->set_itemid(static_cast<std::uint32_t>(equipment->mDataTypeIndex_ * 1'000'000 +
                                                     equipment->mDataIndex_ * 1000 + equipment->mLv_.Value()));
            e->set_count(count);
        } else if (const auto* item = dynamic_cast<const ItemData*>(reward.get())) {
            // Gold and diamonds have one field each in the pack, so several rewards are added up:
            // 100 and 50 gold give 150.
            if (item->mItemType_() == ItemType::eGold) {
                gold += count;
            } else if (item->mItemType_() == ItemType::eDiamond) {
                diamond += count;
            } else {
                GoodsItem* g = kac->add_goods();
                // Type 11, row 4 become 110,004, a different scheme from the equipment ids above.
                g->set_itemid(static_cast<std::uint32_t>(item->mDataTypeIndex_ * 10'000 + item->mDataIndex_));
                g->set_count(count);
            }
        }
    }
    kac->set_gold(gold);
    kac->set_diamond(diamond);
    return kac;
}

const DailyGifts* GiftPacks::GetDailyGifts(const GameRunningData& m) {
    if (!m.mDailyGiftsList || m.mDailyGiftsList->size() < 4) return nullptr;
    static constexpr int kStarts[] = {0, 3, 9, 15};
    return &(*m.mDailyGiftsList)[Band(m.mAchieveStage_, kStarts)];
}

DailyGifts* GiftPacks::GetDailyGifts(GameRunningData& m) {
    return const_cast<DailyGifts*>(GetDailyGifts(static_cast<const GameRunningData&>(m)));
}

const KAC* GiftPacks::GetSuperValueGift(const GameRunningData& m, bool isSmallGift) {
    // Entries 0 to 2 are the normal packs and 3 to 5 the small ones. A small gift at stage 7 is in
    // band 1 and takes entry 3 + 1 = 4.
    const std::size_t first = isSmallGift ? 3 : 0;
    if (!m.mSuperValueGiftsList || m.mSuperValueGiftsList->size() < first + 3) return nullptr;
    static constexpr int kStarts[] = {0, 6, 10};
    return &(*m.mSuperValueGiftsList)[first + Band(m.mAchieveStage_, kStarts)];
}

}  // namespace game
