// The daily entries of the timed activities (free and bought, with the distinguished month card's extra buy) and
// the one-time switch of the daily-gift pop-up.
#include "controller/GameManager.h"
#include "controller/links/ISaveLink.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "platform/engine/Log.h"
#include "protocol/Game.pb.h"
#include "protocol/Plane.pb.h"

#include <fmt/format.h>

namespace game {

namespace {

// The activity's record, made with the full allowances when it has none (a query can add one).
ActivityLevelInfo& FindOrCreate(ActivityLevelStatus& status, const Activity& at) {
    for (ActivityLevelInfo& info : *status.mutable_infos())
        if (info.id() == at.id()) return info;
    ActivityLevelInfo& info = *status.add_infos();
    info.set_id(at.id());
    info.set_remainnumber(at.maxnumber());
    info.set_remainbuynumber(at.maxbuynumber());
    return info;
}

// Milliseconds in a day; LocalDayNumber divides by it.
constexpr std::int64_t kDayMs = 86'400'000;
// The purchase day counts as the first of these days.
constexpr std::int64_t kCardDays = 30;

}  // namespace

// Takes the calendar date of the stamp, drops the time of day and counts whole days from the
// result. Two stamps of one date give the same number whatever the hour, while 23:59 and 00:01 two
// minutes later give consecutive numbers.
std::int64_t GameManager::LocalDayNumber(std::uint64_t ms) {
    const engine::CivilTime t = ServerClock::TimestampToDateTime(ms, true);
    return engine::CivilTime::Make(t.year, t.month, t.day).ToEpochMs() / kDayMs;
}

// The card runs by calendar days, not by 24-hour spans from the purchase. Bought on day 100 at any
// hour, it holds through day 129 and is over on day 130. Without a purchase date or a synced time
// there is no card.
bool GameManager::IsBoughtDistinguishedMonthCard() const {
    const std::int64_t purchase = mDistinguishedMonthCardPurchasingDate_;
    if (purchase <= 0 || mSyncTime_ == 0) return false;
    // Several entry queries run this check again and again, so a bad date is logged once. Another
    // bad date is logged anew.
    const auto report = [this, purchase](const char* why) {
        if (mReportedMonthCardDate_ == purchase) return;
        mReportedMonthCardDate_ = purchase;
        engine::Log::Warningf("IsBoughtDistinguishedMonthCard: purchase date {} {}; counted as no card", purchase, why);
    };
    // Tested before any conversion to a date. The cast cannot wrap, as zero and negative values
    // have already returned.
    if (static_cast<std::uint64_t>(purchase) > ServerClock::kMaxStampMs) {
        report("cannot be read as a date");
        return false;
    }
    const std::int64_t today = LocalDayNumber(mSyncTime_);
    const std::int64_t start = LocalDayNumber(static_cast<std::uint64_t>(purchase));
    if (start > today) {
        report("lies after today");
        return false;
    }
    return today < start + kCardDays;
}

std::uint32_t GameManager::GetActivityRemainingEnterTime(const Activity& at) {
    if (!mActivityLevelStatus) return 0;
    return FindOrCreate(*mActivityLevelStatus, at).remainnumber();
}

// Takes entries from the record and copies the new count into the caller's message, so both show
// the same number. The refusal comes before the first change, so a refused call leaves the mark
// and both counts as they were.
bool GameManager::ConsumeActivityEnterTime(Activity& at, std::uint32_t count) {
    if (!mActivityLevelStatus) return false;
    ActivityLevelInfo& info = FindOrCreate(*mActivityLevelStatus, at);
    // The counts are unsigned: more than is left would wrap round to a huge count.
    if (count > info.remainnumber()) {
        engine::Log::Warning(
            fmt::format("ConsumeActivityEnterTime {}: {} wanted, {} left", at.id(), count, info.remainnumber()));
        return false;
    }
    mSaveLink_->SetUnShowActivityMark(static_cast<int>(at.activityid()));
    info.set_remainnumber(info.remainnumber() - count);
    at.set_remainnumber(info.remainnumber());
    return true;
}

bool GameManager::SetActivityRemainingEnterTime(Activity& at, std::uint32_t time) {
    if (!mActivityLevelStatus) return false;
    ActivityLevelInfo& info = FindOrCreate(*mActivityLevelStatus, at);
    info.set_remainnumber(time);
    at.set_remainnumber(time);
    return true;
}

// The card's extra buy, 0 without a card. try_emplace writes the allowance of 1 only for an
// activity that has no entry yet; an entry already used down to 0 stays 0.
std::uint32_t GameManager::GetAdditionAcitivityRemainingBuyEnterTime(const Activity& at) {
    if (!IsBoughtDistinguishedMonthCard()) return 0;
    const auto [it, added] = mDistinguishedActivityBuyEnterTimesDic_.try_emplace(at.id(), 1);
    // A negative stored count would turn into a huge unsigned one, so it reads as 0.
    return it->second > 0 ? static_cast<std::uint32_t>(it->second) : 0;
}

// Returns true when the card's extra buy paid for this purchase, false when the activity's own
// allowance has to.
bool GameManager::ConsumeAdditionActivityRemainingBuyEnterTime(const Activity& at) {
    if (!IsBoughtDistinguishedMonthCard()) return false;
    const auto it = mDistinguishedActivityBuyEnterTimesDic_.find(at.id());
    if (it == mDistinguishedActivityBuyEnterTimesDic_.end()) {
        // The default allowance of 1 is used up.
        mDistinguishedActivityBuyEnterTimesDic_[at.id()] = 0;
        return true;
    }
    if (it->second < 1) return false;
    --it->second;
    return true;
}

// The record's own buys plus the card's extra one: 2 left in the record and an unused extra give
// 3.
std::uint32_t GameManager::GetActivityRemainingBuyEnterTime(const Activity& at) {
    const std::uint32_t extra = GetAdditionAcitivityRemainingBuyEnterTime(at);
    if (!mActivityLevelStatus) return extra;
    return FindOrCreate(*mActivityLevelStatus, at).remainbuynumber() + extra;
}

bool GameManager::BuyActivityEnterTime(Activity& at) {
    if (!mActivityLevelStatus) return false;
    ActivityLevelInfo& info = FindOrCreate(*mActivityLevelStatus, at);
    // Nothing left to buy: refused before anything is paid (the buyable count would wrap round).
    if (GetActivityRemainingBuyEnterTime(at) == 0) {
        engine::Log::Warning(fmt::format("BuyActivityEnterTime {}: no entry left to buy", at.id()));
        return false;
    }
    info.set_remainnumber(info.remainnumber() + 1);
    // The extra buy goes first, and the record's count drops only when there is none. With 0 in
    // the record and 1 extra, the purchase passes and the record stays at 0. Without an extra, the
    // check above has already shown that the record holds at least 1, so the subtraction cannot
    // wrap.
    if (!ConsumeAdditionActivityRemainingBuyEnterTime(at)) info.set_remainbuynumber(info.remainbuynumber() - 1);
    at.set_remainnumber(info.remainnumber());
    // The message receives the record's own count, without the card's extra buy.
    at.set_remainbuynumber(info.remainbuynumber());
    mRunningData_->ConsumeStorageItem(ItemType::eDiamond, static_cast<int>(at.diamondcount()), true,
                                      "gem_BuyActivityEnterTime");
    return true;
}

void GameManager::CheckCanPopDailyGift() {
    if (mCanPopDailyGiftTag_) return;
    const bool bought =
        mMonthCardPurcchasingDate_ != 0 || mDistinguishedMonthCardPurchasingDate_ != 0 || mBoughtDiamondTag_;
    const PaymentKAC* kacs = mRunningData_->mPaymentKAC_.get();
    // Without a purchase, the switch needs a payment record that is present and has no special
    // gift. While that record is absent the switch stays off, and a later call can still turn it
    // on.
    if (!bought && !(kacs && !kacs->has_specialgift())) return;
    mCanPopDailyGiftTag_ = true;
    // The section is only marked changed here; its content goes out with the next full save.
    SaveOtherInfo(mArchiveData_.get(), true, false);
    Sync();
}

}  // namespace game
