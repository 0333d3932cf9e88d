/*
 * Turns the daily, weekly and monthly state over when server time passes a boundary, and decides
 * whether the battle pass is active. CheckNewDayAndReset is the main path: it compares the saved
 * daily stamp with the current time, runs ResetTheDay when the day differs, then goes on to the
 * weekly check. Each of these resets writes its own stamp, which keeps it from running again in
 * the same period. The battle pass works on two pointers to one configuration: the backup stays,
 * while the active one is null as long as the pass is inactive. The public functions take the
 * owners from SaveLink and change nothing without them.
 */
#include "persistence/config/DailyResets.h"

#include "controller/GameManager.h"
#include "framework/Debugger.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/BaseEquipmentData.h"
#include "model/records/DailyTaskType.h"
#include "persistence/RefreshBus.h"
#include "persistence/SaveLink.h"
#include "persistence/SaveNeighbours.h"
#include "persistence/config/ServerActivities.h"
#include "protocol/Plane.pb.h"
#include "ui/RefreshGroups.h"

#include <bit>

namespace game {
namespace {

std::uint64_t Now() {
    return ServerClock::GetTimeStamp(true);
}

// The daily counters and flags, in the order they are reset.
void ResetTheDay(const SaveOwners& o) {
    GameManager& c = o.C;
    GameRunningData& m = o.M;
    SaveNeighbours::Get().UpdateWeekTaskProgress(static_cast<int>(DailyTaskType::eLogin), 1);
    c.mEveryDayFirstPlayStage_ = false;
    c.mGemBuyEnergyLeftTimes_ = 1;
    c.mAdTurntableTimes = 5;
    c.mFreeRefreshSkillTimes_ = 1;
    c.mGetDailyAdRewardTimes_ = 3;
    // The SDK's default ad limits ("turntable,lack-of-coin"); without the bridge the lack-of-coin count stays.
    if (NimboSdk::Exists()) {
        c.mAdTurntableTimes = 5;
        c.mAdGetCoinTimesByLackCoin = 5;
    }
    // Copied after the bridge block, so each maximum equals the count the day starts with.
    c.mAdTurntableMaxTimes = c.mAdTurntableTimes;
    c.mAdGetCoinMaxTimesByLackCoin = c.mAdGetCoinTimesByLackCoin;
    c.mEndlessRemainingTimes_ = 1;
    c.mEndlessDiamondBuyTimes_ = 1;
    RefreshBus::Raise(RefreshGroups::kRefreshEndlessTimes);
    c.mBronzeChestAdTimes = 3;
    c.mGoldChestAdTimes = 3;
    m.mTimeRewardTaskTag_ = true;
    c.mHaveSuperPlaneTag_ = true;
    c.saveDotData(c.mArchiveData_.get(), true, false);
    ServerActivities::CheckResetActivityEnterTime();
    c.mAutoPopToSignTag_ = false;
    m.mGetStaminaFreeTimes_ = 5;
    c.mDropEquipMaxCount_ = 15;
    // Only state 1 moves on, to 2; later resets find 2 and leave it alone.
    if (c.mComeBackTag_ && c.mComeBackStateNum_ == 1) c.mComeBackStateNum_ = 2;
    DailyResets::CheckDailySupplyItem();
    c.mLootEpicTicketFreeGetTag_ = true;
    c.mAutoPopSuperValueTag_ = true;
    c.mLevelFundDailyMarkTag_ = false;
    c.mAutoPopDailyGiftTag_ = false;
    // Marks the day as done: CheckNewDayAndReset skips the reset while this stamp and the current
    // time fall on the same day.
    c.mLastResetDailyTimestamp = static_cast<std::int64_t>(Now());
    SaveNeighbours::Get().GeneratorMonthCardMailReward();
    SaveNeighbours::Get().GeneratorDistinguishedMonthCardMailReward();
    c.SaveOtherInfo(c.mArchiveData_.get(), true, false);
    c.Sync();
    RefreshBus::Raise(RefreshGroups::kResetDailyInfo);
}

}  // namespace

void DailyResets::CheckNewDayAndReset() {
    const auto o = SaveLink::Owners();
    // This return comes before any stamp is written, and it skips the weekly check at the end as
    // well.
    if (!o || !ServerClock::NetTimeValid()) return;
    GameManager& c = o->C;
    SaveNeighbours::Get().CheckNewDayAndRestDailyTaskData();
    // Without a daily stamp the last login time stands in. If that is 0 too, lastDaily below stays
    // 0 and this check resets no day.
    if (c.mLastResetDailyTimestamp == 0) c.mLastResetDailyTimestamp = static_cast<std::int64_t>(c.mLastLoginTimestamp);
    SaveNeighbours::Get().SendVipMovieTicketsRewardMail();
    const std::uint64_t now = Now();
    // A save without a purchase stamp starts its month now, so the month test below compares a
    // time with itself and keeps the tags.
    if (c.mLastBuyDiamondTimestamp == 0) c.mLastBuyDiamondTimestamp = static_cast<std::int64_t>(now);
    if (!ServerClock::IsOneMonth(static_cast<std::uint64_t>(c.mLastBuyDiamondTimestamp), now)) {
        c.mBoughtDiamondTag_ = false;
        c.mLastBuyDiamondTimestamp = static_cast<std::int64_t>(now);
        c.SetBoughtDiamondTags("000000");
    }
    const auto lastDaily = static_cast<std::uint64_t>(c.mLastResetDailyTimestamp);
    if (lastDaily != 0 && !ServerClock::IsOneDay(lastDaily, now, true)) ResetTheDay(*o);
    CheckNewWeekAndReset();
    // ResetTheDay calls both generators whatever the flags say; here the flags decide, so a check
    // without a day change still reaches a generator whose flag is unset.
    if (!c.IsGeneratorMonthCardMail) SaveNeighbours::Get().GeneratorMonthCardMailReward();
    if (!c.IsGeneratorDistinguishedMonthCardMail) SaveNeighbours::Get().GeneratorDistinguishedMonthCardMailReward();
}

void DailyResets::CheckNewWeekAndReset() {
    const auto o = SaveLink::Owners();
    if (!o) return;
    GameManager& c = o->C;
    const std::uint64_t now = Now();
    const auto lastWeek = static_cast<std::uint64_t>(c.mLastResetWeekTimestamp);
    if (lastWeek != 0 && ServerClock::IsSameWeek(lastWeek, now)) return;
    SaveNeighbours::Get().InitWeekTaskData();
    c.mSignBitNum = 0;
    // Once the newcomer run is over, the signed days restart every week. Before that they carry
    // over from week to week until bits 0 to 2 are all set: 0b011 keeps the days and the bits,
    // 0b111 clears both and ends the newcomer run.
    if (c.mSignNewComerOverTag) {
        c.mSignedDays = 0;
        c.mSignGetGrandRewardBitNum = 0;
    } else if ((c.mSignGetGrandRewardBitNum & 0b111) == 0b111) {
        c.mSignedDays = 0;
        c.mSignGetGrandRewardBitNum = 0;
        c.mSignNewComerOverTag = true;
    }
    c.mRandSignRewardIndex.clear();
    c.mLastResetWeekTimestamp = static_cast<std::int64_t>(now);
    c.SaveSection("SaveSignInfo", c.mArchiveData_.get(), false, false);
    c.SaveOtherInfo(c.mArchiveData_.get(), true, false);
    c.Sync();
    RefreshBus::Raise(RefreshGroups::kResetWeekInfo);
}

void DailyResets::CheckBattlePassConfig(const std::shared_ptr<BattlePassConfig>& config) {
    const auto o = SaveLink::Owners();
    if (!o) return;
    // Both pointers share one object, so the expiry that CheckBattlePass writes through the backup
    // shows in the active one too. A null configuration clears both, and CheckBattlePass then
    // returns before its refresh.
    o->M.mBattlePassConfig = config;
    o->M.mBattlePassConfigBak = config;
    CheckBattlePass();
}

std::uint64_t DailyResets::GetBattlePassExpireTime() {
    const auto o = SaveLink::Owners();
    if (!o) return 0;
    const auto& config = o->M.mBattlePassConfigBak;
    // An expiry of 0 or one already passed gives way to the first start plus 43,200,000 ms. That
    // sum may itself lie in the past, so CheckBattlePass still compares the result with the net
    // time.
    if (config && config->expiretime() != 0 && config->expiretime() > Now()) return config->expiretime();
    return static_cast<std::uint64_t>(o->C.mFirstTimeStartApp_) + kPassFallbackMs;
}

void DailyResets::CheckBattlePass() {
    const auto o = SaveLink::Owners();
    if (!o || !o->M.mBattlePassConfigBak) return;
    GameManager& c = o->C;
    GameRunningData& m = o->M;
    m.mBattlePassConfig = m.mBattlePassConfigBak;
    m.mBattlePassConfigBak->set_expiretime(GetBattlePassExpireTime());
    m.mCurPassAwardList.reset();
    // The reference stays valid when the active pointer is set to null below, because the backup
    // still owns the object.
    const BattlePassConfig& config = *m.mBattlePassConfig;
    if (config.expiretime() < SaveNeighbours::Get().GetNetManagerTime() || config.battlepasseindex() < 0 ||
        config.battlepassseason() < 0)
        m.mBattlePassConfig = nullptr;
    // At stage 1 or below the pass stays inactive for the purchase type eCommon; other types are
    // not held back by the stage.
    if (m.mAchieveStage_ <= 1 && m.mPurchaseType_ == GameRunningData::PurchaseType::eCommon)
        m.mBattlePassConfig = nullptr;
    if (m.mBattlePassConfig) {
        const auto* awards = m.GetPassAwardList();
        // Must come before the claimed steps are read: clearing the two bit fields here makes the
        // step below 0 for a new season.
        if (m.mPassSeasonInt_ != config.battlepassseason()) {
            m.mHasPassToken_ = false;
            m.mNormalPassBit_ = 0;
            m.mTokenPassBit_ = 0;
            m.mTokenSeasonInt_ = 0;
            m.mPassKillCount_ = 0;
            m.mPassSeasonInt_ = config.battlepassseason();
        }
        // The highest claimed step among bits 31 to 1 (0 when none).
        const auto claimed = static_cast<std::uint32_t>(m.mNormalPassBit_ | m.mTokenPassBit_) & ~1u;
        // Bits 1 and 3 set make 0b1010, which has 28 leading zeros, so the step is 31 - 28 = 3.
        // Zero is handled apart, as it would give -1.
        const int n = claimed == 0 ? 0 : 31 - std::countl_zero(claimed);
        if (awards && !awards->empty()) {
            // A step beyond the list uses the last award. The kill count is only ever raised here:
            // 50 kills with a claimed step that needs 80 become 80, while 90 stay 90.
            const auto i = std::min<std::size_t>(static_cast<std::size_t>(n), awards->size() - 1);
            m.mPassKillCount_ = std::max(m.mPassKillCount_, (*awards)[i].AcKillCount());
        }
        if (m.mTokenPassBit_ > 0 || m.mTokenSeasonInt_ == m.mPassSeasonInt_) m.mHasPassToken_ = true;
        c.RegisterTimeEvent("BattlePassData", config.expiretime(),
                            [] { SaveNeighbours::Get().GetSingleTimedRefreshInfo("battle_pass"); });
        c.SaveSection("SavePassInfo", c.mArchiveData_.get(), true, false);
    }
    // Raised for an inactive pass as well, so listeners also learn that it has gone.
    RefreshBus::Raise(RefreshGroups::kRefreshBattlePass);
}

void DailyResets::CheckDailySupplyItem() {
    const auto o = SaveLink::Owners();
    if (!o) return;
    GameRunningData& m = o->M;
    // The size test is needed because the loop sees only the entries present: an empty map or
    // seven red pieces would pass it otherwise.
    bool allRed = m.mEquipedGoodDic_.size() >= 8;
    for (const auto& [pos, piece] : m.mEquipedGoodDic_)
        if (!piece || piece->mQualityType_ != QualityType::eRed) allRed = false;
    if (allRed) {
        m.mDailySupplyItemIndex = 15;
        m.mDailySupplyItemCount = 20;
    } else {
        // Stage 7 gives 15, stages 8 to 13 give 18, and stage 14 gives 49.
        m.mDailySupplyItemIndex = m.mAchieveStage_ < 8 ? 15 : m.mAchieveStage_ <= 13 ? 18 : 49;
        m.mDailySupplyItemCount = 10;
    }
    o->C.SaveOtherInfo(o->C.mArchiveData_.get(), true, false);
}

void DailyResets::CheckAge(std::uint32_t age) {
    const auto o = SaveLink::Owners();
    if (!o) return;
    const auto value = static_cast<std::int32_t>(age);
    // Only a changed age is logged and stored, but the SDK is told the value on every call.
    if (o->M.mAge_.Value() != value) {
        Debugger::LogFormatWithTypePrefix(Debugger::Type::eNetCheck, "old Age: {0} ---  new Age: {1}",
                                          {o->M.mAge_.Value(), value});
        o->M.mAge_ = value;
    }
    NimboSdk::Instance().SetIdCardVerified(value);
}

}  // namespace game
