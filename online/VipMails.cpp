/*
 * Turns month cards, daily movie tickets and a VIP compensation into mails in the model's local
 * mail list. The generators reduce mSyncTime_ to local day numbers, build mails from them and swap
 * them in by id prefix, so a repeated run replaces its own mails instead of doubling them.
 * Starting a card writes its date and claimed bits on the GameManager before its mails are made
 * from them. A start without a server clock leaves a bit in mPendingMonthCardStarts_, and
 * RunPendingMonthCardStarts has to be called once the clock is known.
 */
#include "online/VipMails.h"

#include "controller/GameManager.h"
#include "framework/localisation/Localizer.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/ItemData.h"
#include "model/items/ItemEnums.h"
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "protocol/Plane.pb.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

constexpr std::int64_t kDayMs = 86'400'000;
constexpr int kCardDays = 30;

std::int64_t LocalDay(std::uint64_t ms) {
    return GameManager::LocalDayNumber(ms);
}

// The stamp of the local midnight that starts day number `day`.
std::uint64_t DayStart(std::int64_t day) {
    // The product only recovers the calendar date of the day number. The stamp has to come from
    // the server clock's conversion of that date, as the product knows nothing of the local
    // offset.
    const engine::CivilTime t = engine::CivilTime::FromEpochMs(day * kDayMs);
    return ServerClock::DateTimeToTimestamp3(engine::CivilTime::Make(t.year, t.month, t.day));
}

void AddGoods(RewardItems& r, int row, std::uint32_t count) {
    GoodsItem* g = r.add_goods();
    // An item id holds the table number above four decimal digits of row, so a row has to stay
    // below 10000 or it would change the table part.
    g->set_itemid(static_cast<std::uint32_t>(ItemTable::kItem) * 10000u + static_cast<std::uint32_t>(row));
    g->set_count(count);
}

Email MakeMail(const std::string& id, const std::string& title, const std::string& desc, std::uint64_t now,
               std::uint64_t expiry, const RewardItems& rewards) {
    Email mail;
    mail.set_id(id);
    mail.set_title(title);
    mail.set_desc(desc);
    mail.set_starttime(now);
    mail.set_endtime(expiry);
    *mail.mutable_rewards() = rewards;
    return mail;
}

// Mails with other prefixes keep their order and the new ones go to the end. With empty `mails`
// this only deletes, so a caller with nothing to add has to decide whether it wants that.
void ReplaceLocal(GameRunningData& m, std::string_view prefix, const std::vector<Email>& mails) {
    auto& list = m.mLocalEmails_;
    list.erase(
        std::remove_if(list.begin(), list.end(), [prefix](const Email& e) { return e.id().starts_with(prefix); }),
        list.end());
    list.insert(list.end(), mails.begin(), mails.end());
}

struct Card {
    std::int64_t purchase;
    // Bit n stands for the mail of day n, day 0 being the day of purchase.
    int claimed;
    // A reference to the GameManager's own flag, which is why GenerateCard can set it through a
    // const Card.
    bool& generated;
    const char* idPrefix;  // "LocalMC" / "LocalDMC"
    // The mail's texts: shown-text ids, or (id -1) the literal. Read only when a mail is made, as the shop
    // poll asks every two seconds.
    int titleText;
    int descText;
    const char* title;
    const char* desc;
    std::uint32_t diamonds;
    int goodsRow;
};

void GenerateCard(GameManager& gm, const Card& card) {
    GameRunningData* model = gm.GetRunningData();
    if (!model) return;
    const std::uint64_t now = gm.mSyncTime_;
    if (now == 0 || card.purchase <= 0) return;
    // Set before the range test, so a card that has run out counts as generated too, while an
    // unknown clock or a missing purchase leaves the flag alone.
    card.generated = true;
    const std::int64_t today = LocalDay(now);
    const std::int64_t start = LocalDay(static_cast<std::uint64_t>(card.purchase));
    // Day 30 still gives a mail: 31 in all.
    if (today < start || today > start + kCardDays) return;
    // Counts calendar days, not spans of 24 hours: a card bought at 23:50 is on day 1 ten minutes
    // later.
    const auto d = static_cast<int>(today - start);
    RewardItems rewards;
    rewards.set_diamond(card.diamonds);
    AddGoods(rewards, card.goodsRow, 10);
    const auto text = [&](int id, const char* literal) {
        return id >= 0 ? model->GetShowText(id) : std::string(literal);
    };
    const auto mail = [&](int day, std::uint64_t expiry) {
        // Day 5 of the ordinary card gets the id LocalMC:5, and ReplaceLocal later finds the mail
        // by the part before the colon.
        return MakeMail(fmt::format("{}:{}", card.idPrefix, day), text(card.titleText, card.title),
                        text(card.descText, card.desc), now, expiry, rewards);
    };
    // With `claimed` at 5 (binary 101) days 0 and 2 are taken. The bound keeps the shift within
    // the width of an int, beyond which it would be undefined.
    const auto claimed = [&](int day) { return day < 32 && (card.claimed >> day & 1) != 0; };
    std::vector<Email> made;
    if (d == 0) {
        // The first mail ends at the midnight after tomorrow. When it is made again on day 1,
        // today + 1 names that same midnight, so its end does not move.
        if (!claimed(0)) made.push_back(mail(0, DayStart(today + 2)));
    } else {
        const std::uint64_t expiry = DayStart(today + 1);
        // Yesterday's first mail stays claimable through today.
        if (d == 1 && !claimed(0)) made.push_back(mail(0, expiry));
        // From day 2 on this is the only mail made, so putting it in the list also drops the
        // card's mails of earlier days.
        if (!claimed(d)) made.push_back(mail(d, expiry));
    }
    // With every due day claimed the list is left as it is, since ReplaceLocal would otherwise
    // delete the card's mails and add none.
    if (!made.empty()) ReplaceLocal(*model, card.idPrefix, made);
}

std::pair<int, bool> Remaind(const GameManager& gm, std::int64_t purchase) {
    const std::uint64_t now = gm.mSyncTime_;
    if (now == 0 || purchase <= 0) return {0, false};
    const std::int64_t today = LocalDay(now);
    // A card bought on day 100 ends on day 130: day 128 gives 2 days, day 129 gives hours, day 130
    // gives 0 and day 131 gives -1.
    const std::int64_t end = LocalDay(static_cast<std::uint64_t>(purchase)) + kCardDays;
    if (today > end) return {-1, false};
    const auto days = static_cast<int>(end - today);
    if (days == 1) {
        const auto ms = static_cast<std::int64_t>(DayStart(end)) - static_cast<std::int64_t>(now);
        // Whole hours left until the end day begins, rounded down: at 18:30 there are 5. The max
        // keeps the number from going below 0.
        return {static_cast<int>(std::max<std::int64_t>(0, ms) / 3'600'000 % 24), true};
    }
    return {days, false};
}

std::string RemaindText(std::pair<int, bool> r) {
    return engine::StringFormat::Format(Localizer::Get(r.second ? "Text_CountTime_Hour" : "Text_CountTime_Day"),
                                        r.first);
}

std::string MonthDayYear(std::uint64_t ms) {
    const engine::CivilTime t = ServerClock::TimestampToDateTime(ms, true);
    return fmt::format("{:02}/{:02}/{:04}", t.month, t.day, t.year);
}

}  // namespace

// All stamps of one local day share a key, which is how mVipMovieTickets comes to hold a day once
// only.
std::uint64_t VipMails::DayKey(std::uint64_t ms) {
    return DayStart(LocalDay(ms));
}

void VipMails::GeneratorMonthCardMailReward(GameManager& gm) {
    GameRunningData* model = gm.GetRunningData();
    if (!model) return;
    // Each mail carries 80 diamonds and ten of item row 15. Text ids 72 and 73 are looked up only
    // when a mail is made, so the two literals go unread.
    GenerateCard(gm, {gm.mMonthCardPurcchasingDate_, gm.MonthCardRewardIndexes, gm.IsGeneratorMonthCardMail, "LocalMC",
                      72, 73, "", "", 80, 15});
}

void VipMails::GeneratorDistinguishedMonthCardMailReward(GameManager& gm) {
    // The text ids of -1 select the literals that follow. Each mail carries 150 diamonds and ten
    // of item row 18.
    GenerateCard(gm, {gm.mDistinguishedMonthCardPurchasingDate_, gm.DistinguishedMonthCardRewardIndexes,
                      gm.IsGeneratorDistinguishedMonthCardMail, "LocalDMC", -1, -1, "尊贵月卡奖励",
                      "您的尊贵月卡奖励（请在邮件过期前领取）", 150, 18});
}

void VipMails::SendVipMovieTicketsRewardMail(GameManager& gm) {
    const std::uint64_t now = gm.mSyncTime_;
    if (now == 0 || (gm.MedalTag(false) != 2 && gm.MedalTag(true) != 2)) return;
    if (gm.mLastSendVipMovieTicketTimestamp != 0 && LocalDay(gm.mLastSendVipMovieTicketTimestamp) == LocalDay(now))
        return;
    // The mails are rebuilt only when today is new to the set. The set and the stamp below both
    // change before the save.
    if (gm.mVipMovieTickets.insert(DayKey(now)).second) GenerateVipMovieTickets(gm);
    gm.mLastSendVipMovieTicketTimestamp = now;
    gm.SaveOtherInfo(gm.mArchiveData_.get(), true, false);
    gm.Sync();
}

// Every day still in mVipMovieTickets gets a mail, and all of them end at the coming local
// midnight whatever day they stand for. Running this on a later day therefore gives older days a
// new end.
void VipMails::GenerateVipMovieTickets(GameManager& gm) {
    GameRunningData* model = gm.GetRunningData();
    const std::uint64_t now = gm.mSyncTime_;
    if (!model || now == 0 || gm.mVipMovieTickets.empty()) return;
    RewardItems rewards;
    AddGoods(rewards, 45, 3);
    const std::uint64_t expiry = DayStart(LocalDay(now) + 1);
    // Repeats the reward's item id and count inside the mail id, so a change to the goods above
    // has to be made here as well.
    const std::string text = fmt::format("{}:3", static_cast<std::uint32_t>(ItemTable::kItem) * 10000u + 45u);
    std::vector<Email> mails;
    for (const std::uint64_t day : gm.mVipMovieTickets)
        mails.push_back(MakeMail(fmt::format("LocalReward3-{}:{}", day, text),
                                 model->GetShowText(86) + " " + MonthDayYear(day), model->GetShowText(87), now, expiry,
                                 rewards));
    ReplaceLocal(*model, "LocalReward3", mails);
}

// The flag is only read here, so while it stays set each call replaces the mail with one that ends
// at the coming midnight.
void VipMails::GeneratorVip20MovieTicket(GameManager& gm) {
    GameRunningData* model = gm.GetRunningData();
    const std::uint64_t now = gm.mSyncTime_;
    if (!model || now == 0 || !gm.mIsNeedVipCompensation) return;
    RewardItems rewards;
    AddGoods(rewards, 45, 20);
    ReplaceLocal(
        *model, "LocalReward2",
        {MakeMail(fmt::format("LocalReward2:{}:20", static_cast<std::uint32_t>(ItemTable::kItem) * 10000u + 45u),
                  model->GetShowText(84), model->GetShowText(85), now, DayStart(LocalDay(now) + 1), rewards)});
}

void VipMails::StartMonthCard(GameManager& gm, bool distinguished) {
    // One bit for each card, so both can wait at once as 3.
    const int bit = distinguished ? 2 : 1;
    if (gm.mSyncTime_ == 0) {
        engine::Log::Infof("StartMonthCard: no server time yet; card {} starts when it arrives",
                           distinguished ? 83 : 33);
        gm.mPendingMonthCardStarts_ |= bit;
        gm.SaveSection("SaveOtherInfo2", gm.mArchiveData_.get(), true, false);
        return;
    }
    gm.mPendingMonthCardStarts_ &= ~bit;
    (distinguished ? gm.DistinguishedMonthCardRewardIndexes : gm.MonthCardRewardIndexes) = 0;
    (distinguished ? gm.mDistinguishedMonthCardPurchasingDate_ : gm.mMonthCardPurcchasingDate_) =
        static_cast<std::int64_t>(gm.mSyncTime_);
    // The mails come last because GenerateCard reads the date and claimed bits just written; old
    // bits would hold back the new card's mails. This path does not save, which is left to the
    // caller.
    if (distinguished)
        GeneratorDistinguishedMonthCardMailReward(gm);
    else
        GeneratorMonthCardMailReward(gm);
}

void VipMails::RunPendingMonthCardStarts(GameManager& gm) {
    if (gm.mPendingMonthCardStarts_ == 0 || gm.mSyncTime_ == 0) return;
    // At 3 both cards start, and each call clears its own bit, so the mask is back to 0 before the
    // two saves.
    const int pending = gm.mPendingMonthCardStarts_;
    if (pending & 1) StartMonthCard(gm, false);
    if (pending & 2) StartMonthCard(gm, true);
    gm.SaveSection("SaveMonthCardInfo", gm.mArchiveData_.get(), true, false);
    gm.SaveSection("SaveOtherInfo2", gm.mArchiveData_.get(), true, false);
}

int VipMails::MonthCardIndex(const GameManager& gm) {
    return gm.IsBoughtDistinguishedMonthCard() ? 2 : 0;
}

std::pair<int, bool> VipMails::RemaindTime(const GameManager& gm, bool distinguished) {
    return Remaind(gm, distinguished ? gm.mDistinguishedMonthCardPurchasingDate_ : gm.mMonthCardPurcchasingDate_);
}

std::string VipMails::GetMonthCardRemaindTimeStr(const GameManager& gm) {
    return RemaindText(RemaindTime(gm, false));
}

std::string VipMails::GetDistinguishedMonthCardRemaindTimeStr(const GameManager& gm) {
    return RemaindText(RemaindTime(gm, true));
}

}  // namespace game
